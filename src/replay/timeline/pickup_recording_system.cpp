/*
 * Replays two independent records: track spawns are handed out one by one in order, while claimed
 * power-ups are applied by timestamp, with a cursor of their own.
 */
#include "replay/timeline/pickup_recording_system.h"

#include "replay/file/replay_functions.h"

namespace kerfu {

void PickupRecordingSystem::AddClaimedPickup(float timestamp, int pickupid, float duration) {
    pickupsClaimed.push_back({timestamp, pickupid, duration});
    ++pickupClaimedCurrent;
}

void PickupRecordingSystem::UpdateClaimedPickups(float timestamp) {
    while (pickupClaimedCurrent < pickupsClaimed.size() &&
           timestamp > pickupsClaimed[pickupClaimedCurrent].timestamp) {
        // Copied, with the cursor already moved on, so a callback that adds to the list can't
        // invalidate the item in hand.
        const PickupItem item = pickupsClaimed[pickupClaimedCurrent++];
        applyClaimedPickup(item.pickupIndex, item.duration);
    }
}

void PickupRecordingSystem::Read(BinaryReader& bin) {
    bin.Read<uint16_t>();  // The version.
    ReplayFunctions::ReadUInt8List(pickupsOnField.values, bin);
    const size_t count = bin.Read<uint16_t>();
    if (count == 0) return;
    for (const float timestamp : ReplayFunctions::DecodeTimestamps(bin, count)) {
        // Braces evaluate left to right, so the index byte is read before the float.
        pickupsClaimed.push_back({timestamp, bin.Read<uint8_t>(), ReplayFunctions::ReadFloat(bin)});
    }
}

}  // namespace kerfu
