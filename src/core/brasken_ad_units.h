#pragma once

#include <string_view>

namespace kerfu {

/// The rewarded coin video that the cave and the game-over screen offer.
struct BraskenAdUnits {
    static constexpr const char* COIN_AD_PLACEMENT_NAME = "DefaultRewardedVideo";
    static constexpr const char* COIN_AD_REWARD_NAME = "Coins";
    static constexpr int COIN_AD_REWARD_COUNT = 40;
};

}  // namespace kerfu
