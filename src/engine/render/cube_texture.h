#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/gpu_copy.h"

namespace kerfu {

class Texture;

/// Six square pictures around the viewer, in the order +X, -X, +Y, -Y, +Z, -Z, each upright as
/// seen from inside. They are kept in colour blocks (colour_blocks.h), an eighth of their
/// pixels' size, and freed once the device holds them.
class CubeTexture {
public:
    static constexpr int FACE_COUNT = 6;

    /// The lowest and the highest value of each channel along one row of a face.
    struct RowRange {
        Color32 low;
        Color32 high;
    };
    /// A face as the cube keeps it: its colour blocks, and the range of each row of the pixels
    /// they stand for, from the bottom up.
    struct PackedFace {
        std::vector<uint8_t> blocks;
        std::vector<RowRange> rows;
    };

    explicit CubeTexture(int size) : size(size) {}

    /// Packs a face into colour blocks. It takes a good part of a second for a large face, and
    /// touches nothing but the face: any thread may call it.
    static PackedFace Pack(const Texture& face);
    /// The same for a face in a JPEG of `size` by `size` pixels, decoded and packed a row of
    /// blocks at a time, so that the face's pixels (4 MB at 1024 x 1024) are never all held.
    /// Without blocks when the file is no such JPEG.
    static PackedFace PackJpeg(std::span<const uint8_t> jpeg, int size);
    void SetFace(int index, PackedFace face);

    void Changed() { gpu.stale = true; }
    /// Finds from the faces' rows how far up from straight below the faces show nothing but the
    /// bottom's colour, and sets `plainBelow` and `plainColor`. Call it once the faces are set.
    void FindPlainPart();

    int size;
    /// Each face of `size` by `size` pixels in colour blocks (ToColourBlocks); empty for a face
    /// not given, and once the device has taken it.
    std::array<std::vector<uint8_t>, FACE_COUNT> faces;
    /// Each face's rows as PackedFace has them; they outlive the blocks.
    std::array<std::vector<RowRange>, FACE_COUNT> rows;
    /// Directions whose height (the y of the unit vector) is below this show only `plainColor`,
    /// even filtered: there a clear to that colour does the sky's work. -1 while none is plain.
    float plainBelow = -1;
    Color32 plainColor{0, 0, 0, 255};

    GpuCopy gpu;
};

}  // namespace kerfu
