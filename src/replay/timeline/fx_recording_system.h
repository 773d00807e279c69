#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"

namespace kerfu {

class BinaryReader;

/// The effects of a run, in order of time.
class FxRecordingSystem {
public:
    static constexpr uint16_t VERSION = 1;

    struct FxItem {
        float timestamp = 0;
        int type = 0;
        Vec3 position;
        Quat rotation;
        Vec3 velocity;
    };

    using Result = std::function<void(const FxItem&)>;

    explicit FxRecordingSystem(Result result) : result(std::move(result)) {}

    void AddFxItem(const FxItem& item);
    /// Plays those that lie strictly before `timestamp` and have not been played.
    void Update(float timestamp);
    void Reset() { current = 0; }
    void Read(BinaryReader& bin);

    std::vector<FxItem> items;

private:
    Result result;
    size_t current = 0;
};

}  // namespace kerfu
