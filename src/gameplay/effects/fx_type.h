#pragma once

namespace kerfu {

/// The particle effects. Replay files hold these numbers.
enum class FXType {
    None = -1,
    SmallDustImpact,
    CoinCollect,
    Explosion,
    Spark,
    GrassFX,
    SmallWaterSplash,
    BoulderDestroy,
    RockFX,
    GreeneryDestroy,
    CactusDestroy,
    ShieldDeflect,
    StaminaPickup,
    GliderPickup,
    CrystalDestroy,
};

}  // namespace kerfu
