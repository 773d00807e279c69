#pragma once

#include <cstdint>
#include <functional>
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
    /// green, red and alpha. By default with the widest arithmetic available. With `stripRows`,
    /// the picture is never held whole but smoothed a strip of that many rows at a time
    /// (`SmoothStrip`), and `Picture` is empty.
    EdgeSmoother(int width, int height, bool blueFirst);
    EdgeSmoother(int width, int height, bool blueFirst, Arithmetic arithmetic, int stripRows = 0);
    ~EdgeSmoother();
    EdgeSmoother(const EdgeSmoother&) = delete;
    EdgeSmoother& operator=(const EdgeSmoother&) = delete;

    /// The picture, its rows from the bottom up until smoothed.
    std::span<uint8_t> Picture() { return picture; }
    /// Smooths the picture and turns it over, its rows then from the top down, as a device's
    /// screen holds them; the rows are shared out between this thread and the idle workers.
    void SmoothAndTurnOver();

    /// Reads `count` rows of the picture from row `bottom` up (rows from the bottom up) into
    /// `out`, one after another.
    using ReadRows = std::function<void(int bottom, int count, uint8_t* out)>;
    /// Smooths the strip whose rows, from `top` rows below the picture's top down, go into `out`
    /// (a whole number of rows, at most `stripRows`), and reads through `read` the rows of the
    /// picture that it needs and has not read for the strip before. Strips come in order from the
    /// top, each just below the one before, the first at the top; the rows of the picture that
    /// are yet to be read must not have changed, those of the strips before may have. The same
    /// picture as `SmoothAndTurnOver` gives, while holding only a strip and the rows around it.
    void SmoothStrip(int top, std::span<uint8_t> out, const ReadRows& read);

    const int width;
    const int height;

private:
    struct Band;
    void Smooth(Band& band);
    /// Smooths the rows from `first` to `last` of a strip whose rows below `stripTop` go into
    /// `out`, from the top down.
    void SmoothRows(Band& band, int first, int last, int stripTop, uint8_t* out);
    void SmoothRow(Band& band, const uint8_t* const* rows, int row, const int32_t* below,
                   const int32_t* above, uint8_t* out);
    void Brightness(const uint8_t* row, int32_t* out) const;

    const int redIndex;
    const smoothing::RowCode& rowCode;
    std::vector<uint8_t> picture;
    /// Copies of the rows on either side of where two bands meet, which one band reads while the
    /// other writes them.
    std::vector<uint8_t> borders;
    std::vector<int> borderRows;
    std::vector<Band> bands;
    /// Where strips are smoothed: the rows read for the last strip and the two on either side of
    /// it, from `readFrom` up to `readTo` of the picture; where each row read is held; and the
    /// top of the strip that would follow it.
    const int stripRows;
    std::vector<uint8_t> stripRead;
    int readFrom = 0;
    int readTo = 0;
    int nextTop = -1;
    std::vector<const uint8_t*> stripRowAt;
};

}  // namespace kerfu
