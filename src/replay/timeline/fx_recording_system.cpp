/*
 * Collects a run's effects as they happen or reads them from a replay, then passes them to
 * `result` as the clock goes by; `current` marks the next one to play.
 */
#include "replay/timeline/fx_recording_system.h"

#include "replay/file/replay_functions.h"

namespace kerfu {

void FxRecordingSystem::AddFxItem(const FxItem& item) {
    items.push_back(item);
    // The cursor moves past the new item, so Update won't play back an effect that has just been
    // recorded.
    ++current;
}

void FxRecordingSystem::Update(float timestamp) {
    while (current < items.size() && timestamp > items[current].timestamp) result(items[current++]);
}

void FxRecordingSystem::Read(BinaryReader& bin) {
    bin.Read<uint16_t>();  // The version.
    const int count = bin.Read<int16_t>();
    if (count <= 0) return;
    // The timestamps stand together ahead of the item bodies.
    for (const float timestamp : ReplayFunctions::DecodeTimestamps(bin, count)) {
        FxItem& item = items.emplace_back(FxItem{timestamp, bin.Read<uint8_t>()});
        item.position = ReplayFunctions::ReadVector3(bin);
        item.rotation =
            ReplayFunctions::ReadQuaternion(bin, /*bFixedPoint=*/true, /*compress=*/true);
        if (bin.Read<bool>()) item.velocity = ReplayFunctions::ReadVector3(bin, /*crushed=*/true);
    }
}

}  // namespace kerfu
