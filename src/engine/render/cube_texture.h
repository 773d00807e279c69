#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/gpu_copy.h"

namespace kerfu {

/// Six square pictures around the viewer, in the order +X, -X, +Y, -Y, +Z, -Z, each upright as
/// seen from inside. They are kept in colour blocks (colour_blocks.h), an eighth of their
/// pixels' size, and freed once the device holds them.
class CubeTexture {
public:
    static constexpr int FACE_COUNT = 6;

    explicit CubeTexture(int size) : size(size) {}

    void Changed() { gpu.stale = true; }

    int size;
    /// Each face of `size` by `size` pixels in colour blocks (ToColourBlocks); empty for a face
    /// not given, and once the device has taken it.
    std::array<std::vector<uint8_t>, FACE_COUNT> faces;

    GpuCopy gpu;
};

}  // namespace kerfu
