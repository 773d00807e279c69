#pragma once

#include <cstdint>
#include <string>

namespace kerfu {

class BinaryReader;

/// What a replay keeps of its world: enough to build the same track again.
struct WorldBuilderRecordingInfo {
    static constexpr uint16_t SAVE_FILE_VERSION = 2;
    static constexpr const char* RulesFilename = "rules";
    static constexpr const char* PropRulesFilename = "prop_rules";

    /// An unknown version ends the header and leaves the defaults.
    void Read(BinaryReader& bin);

    int32_t seed = 0;
    std::string rulesHash;
    std::string propRulesHash;
    float maxZDistance = -1;
};

}  // namespace kerfu
