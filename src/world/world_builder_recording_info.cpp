/*
 * Fills a replay's world record from its header, strictly in the order written.
 */
#include "world/world_builder_recording_info.h"

#include "engine/base/binary_reader.h"

namespace kerfu {

void WorldBuilderRecordingInfo::Read(BinaryReader& bin) {
    const auto version = bin.Read<uint16_t>();
    if (version < 1 || version > SAVE_FILE_VERSION) return;
    seed = bin.Read<int32_t>();
    rulesHash = bin.ReadString();
    propRulesHash = bin.ReadString();
    // Version 1 ends before this flag, leaving the distance at -1.
    if (version >= 2 && bin.Read<bool>()) maxZDistance = bin.Read<float>();
}

}  // namespace kerfu
