#pragma once

namespace kerfu {

/// The power-ups.
enum class AbilityType { None = -1, PowerShield, Glider, CoinMagnet };

}  // namespace kerfu
