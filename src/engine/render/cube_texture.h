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
    /// Finds how far up from straight below the faces show nothing but the bottom's colour, and
    /// sets `plainBelow` and `plainColor`. Call it once the faces are in place.
    void FindPlainPart();

    int size;
    bool compact;
    std::array<std::shared_ptr<Texture>, FACE_COUNT> faces;
    /// Directions whose height (the y of the unit vector) is below this show only `plainColor`,
    /// even filtered: there a clear to that colour does the sky's work. -1 while none is plain.
    float plainBelow = -1;
    Color32 plainColor{0, 0, 0, 255};

    GpuCopy gpu;
};

}  // namespace kerfu
