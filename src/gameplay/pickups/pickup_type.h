/*
 * The order matters: these values index the pickup table and the object pool.
 */
#pragma once

namespace kerfu {

enum class PickupType { Coin, PowerShield, StaminaBoost, PrizeEgg, Glider, CoinMagnet };

}  // namespace kerfu
