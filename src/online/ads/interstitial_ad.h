// PLACEHOLDER
#pragma once

namespace kerfu {

class InterstitialAd {
public:
    static void CleanUp() {}
};

}  // namespace kerfu
