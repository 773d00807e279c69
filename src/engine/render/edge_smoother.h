#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/vector_arithmetic.h"

namespace kerfu {
namespace smoothing {
struct RowCode;
}

/// Softens the stair-steps along the edges of a picture in memory, as the screen pass
/// Screen/EdgeSmoothing.glsl does on a graphics device: each pixel is blended along the edge that
/// runs through it, found from the brightness of its four corner neighbours. Where those say that
/// nothing changes, as inside a surface, the pixel is left as it is; a shader pays for every pixel
/// alike, but on a processor that skips most of them.
class EdgeSmoother {
public:
    /// The processor's instructions that the arithmetic may use: one pixel at a time, or 4, 8 or
    /// 16. All give the same picture.
    using Arithmetic = VectorArithmetic;
    /// What this build holds and this processor runs, narrowest first.
    static std::vector<Arithmetic> Available();

    /// For pictures of this size, of four bytes a pixel: red, green, blue and alpha, or blue,
    /// green, red and alpha. By default with the widest arithmetic available.
    EdgeSmoother(int width, int height, bool blueFirst);
    EdgeSmoother(int width, int height, bool blueFirst, Arithmetic arithmetic);
    ~EdgeSmoother();
    EdgeSmoother(const EdgeSmoother&) = delete;
    EdgeSmoother& operator=(const EdgeSmoother&) = delete;

    /// The picture, its rows from the bottom up until smoothed.
    std::span<uint8_t> Picture() { return picture; }
    /// Smooths the picture and turns it over, its rows then from the top down, as a device's
    /// screen holds them; the rows are shared out between this thread and the idle workers.
    void SmoothAndTurnOver();

    const int width;
    const int height;

private:
    struct Band;
    void Smooth(Band& band);
    void SmoothRow(Band& band, int row, const int32_t* below, const int32_t* above, uint8_t* out);
    void Brightness(const uint8_t* row, int32_t* out) const;

    const int redIndex;
    const smoothing::RowCode& rowCode;
    std::vector<uint8_t> picture;
    /// Copies of the rows on either side of where two bands meet, which one band reads while the
    /// other writes them.
    std::vector<uint8_t> borders;
    std::vector<int> borderRows;
    std::vector<Band> bands;
};

}  // namespace kerfu
