// The missions document, as a remote patch delivers it.

#include "fuzz_game.h"
#include "missions/missions_config.h"

using namespace kerfu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame::Start();
    const std::string_view text = AsString(data, size);
    MissionsSystem::Config config;
    if (!config.Setup(text)) return 0;
    // A text that was accepted must be recognised as the one that the configuration was set up
    // from.
    if (!config.JsonStringMatches(text)) std::abort();
    if (config.rewardSets) {
        for (const auto& set : *config.rewardSets) {
            // Each listed id must lead to some set; whether it is this very one is not compared.
            if (!config.FindRewardSet(set.id)) std::abort();
        }
    }
    return 0;
}
