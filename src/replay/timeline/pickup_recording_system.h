#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace kerfu {

class BinaryReader;

/// Numbers in the order they were drawn, to be handed out again in that order.
struct RecordedSequence {
    void Add(int value) {
        values.push_back(value);
        ++position;
    }
    /// -1 when they are used up.
    int Next() { return position < values.size() ? values[position++] : -1; }

    std::vector<int> values;
    size_t position = 0;
};

/// The pickups that the track spawned, and the power-ups that the player claimed.
class PickupRecordingSystem {
public:
    static constexpr uint16_t VERSION = 1;

    struct PickupItem {
        float timestamp = 0;
        int pickupIndex = 0;
        /// Seconds of power-up time.
        float duration = 0;
    };

    using Apply = std::function<void(int pickupIndex, float duration)>;

    explicit PickupRecordingSystem(Apply applyClaimedPickup)
        : applyClaimedPickup(std::move(applyClaimedPickup)) {}

    void AddPickup(int type) { pickupsOnField.Add(type); }
    int GetNextPickup() { return pickupsOnField.Next(); }

    void AddClaimedPickup(float timestamp, int pickupid, float duration);
    /// Applies those that lie strictly before `timestamp` and have not been applied.
    void UpdateClaimedPickups(float timestamp);

    void Reset() { pickupsOnField.position = pickupClaimedCurrent = 0; }
    void Read(BinaryReader& bin);

    RecordedSequence pickupsOnField;
    std::vector<PickupItem> pickupsClaimed;

private:
    Apply applyClaimedPickup;
    size_t pickupClaimedCurrent = 0;
};

}  // namespace kerfu
