#pragma once

#include <array>

#include "engine/render/texture.h"

namespace kerfu {

/// Six square pictures around the viewer, in the order +X, -X, +Y, -Y, +Z, -Z, each upright as
/// seen from inside. The pictures are freed once the device holds them.
class CubeTexture {
public:
    static constexpr int FACE_COUNT = 6;

    /// A `compact` texture takes 16 bits a pixel on the device.
    CubeTexture(int size, bool compact) : size(size), compact(compact) {}

    void Changed() { gpu.stale = true; }

    int size;
    bool compact;
    std::array<std::shared_ptr<Texture>, FACE_COUNT> faces;

    GpuCopy gpu;
};

}  // namespace kerfu
