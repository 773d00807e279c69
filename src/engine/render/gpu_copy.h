#pragma once

#include <memory>

namespace kerfu {

/// The graphics device's copy of an asset, made at its first draw. Assets themselves live in main
/// memory, so the game runs the same without a device.
class GpuCopy {
public:
    struct Data {
        virtual ~Data() = default;
    };

    GpuCopy() = default;
    // A copied asset gets a device copy of its own when it is drawn.
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) {
        stale = true;
        return *this;
    }

    std::unique_ptr<Data> data;
    bool stale = true;
};

}  // namespace kerfu
