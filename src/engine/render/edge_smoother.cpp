#include "engine/render/edge_smoother.h"

#include <algorithm>
#include <cstring>

#include "engine/base/workers.h"
#include "engine/render/code_by_arithmetic.h"
#include "engine/render/edge_smoother_rows.h"

namespace kerfu {
namespace {

using smoothing::BRIGHTNESS_PAD;
using smoothing::ROOM;
using smoothing::RowCode;

/// A band is this many rows from the bottom and as many from the top, at the least.
constexpr int LEAST_BAND = 16;
constexpr int MOST_BANDS = 8;
/// A strip's share of rows is this many, at the least. Each share past the first wakes a helper,
/// and the system's waking and putting it to sleep cost about as much processor time as
/// smoothing the rows: in shares of 8 rows, a frame at Ultra woke the helpers 78 times, and they
/// took 4.5 ms of processor time a frame; in shares of 32, 11 times and 1.1 to 1.5 ms.
constexpr int LEAST_PART = 32;

CodeByArithmetic<RowCode> Code() {
    return CodeByArithmetic<RowCode>({smoothing::PLAIN_ROWS, smoothing::SSE2_ROWS,
                                      smoothing::AVX2_ROWS, smoothing::AVX512_ROWS});
}

}  // namespace

std::vector<EdgeSmoother::Arithmetic> EdgeSmoother::Available() {
    return Code().Available();
}

struct EdgeSmoother::Band {
    /// Its steps: at step `i` it smooths the rows `i` from the bottom and `i` from the top.
    int first = 0;
    int last = 0;
    /// Where each row that the band reads is to be read from; the others are null.
    std::vector<const uint8_t*> rows;
    /// The brightness of the three rows around the one smoothed, below the middle and above it.
    std::vector<int32_t> brightness;
    /// The smoothed rows of the last three steps, which go back once nothing reads their places.
    std::vector<uint8_t> smoothed;
    std::vector<int> edges;
    std::vector<float> alongX;
    std::vector<float> alongY;

    int32_t* BrightnessOf(int row, bool above, int width) {
        const int slot = (row % 3) + (above ? 3 : 0);
        return brightness.data() + slot * (width + BRIGHTNESS_PAD);
    }
    uint8_t* SmoothedOf(int step, bool above, int width) {
        const int slot = (step % 3) * 2 + (above ? 1 : 0);
        return smoothed.data() + static_cast<size_t>(slot) * width * 4;
    }
};

EdgeSmoother::EdgeSmoother(int width, int height, bool blueFirst)
    : EdgeSmoother(width, height, blueFirst, Available().back()) {}

EdgeSmoother::EdgeSmoother(int width, int height, bool blueFirst, Arithmetic arithmetic,
                           int stripRows)
    : width(width),
      height(height),
      redIndex(blueFirst ? 2 : 0),
      rowCode(Code().For(arithmetic, "smooth")),
      stripRows(std::min(stripRows, height)) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    if (this->stripRows > 0) {
        // A strip's rows are shared out as the picture's are, in parts of some rows each, which
        // need only the brightness of the rows below, at and above the one smoothed.
        bands.resize(std::clamp(this->stripRows / LEAST_PART, 1, MOST_BANDS));
        for (Band& band : bands) {
            band.brightness.resize(3 * static_cast<size_t>(width + BRIGHTNESS_PAD));
            band.edges.resize(width + ROOM);
            band.alongX.resize(width + ROOM);
            band.alongY.resize(width + ROOM);
        }
        stripRead.resize((this->stripRows + 4) * rowBytes);
        stripRowAt.assign(height, nullptr);
        return;
    }
    picture.resize(rowBytes * height);
    const int steps = (height + 1) / 2;
    const int count = std::clamp(steps / LEAST_BAND, 1, MOST_BANDS);
    bands.resize(count);
    for (int i = 0; i < count; ++i) {
        Band& band = bands[i];
        band.first = steps * i / count;
        band.last = steps * (i + 1) / count;
        band.rows.assign(height, nullptr);
        for (int step = band.first; step < band.last; ++step) {
            for (const int row : {step, height - 1 - step}) {
                band.rows[row] = picture.data() + row * rowBytes;
            }
        }
        band.brightness.resize(6 * static_cast<size_t>(width + BRIGHTNESS_PAD));
        band.smoothed.resize(6 * rowBytes);
        band.edges.resize(width + ROOM);
        band.alongX.resize(width + ROOM);
        band.alongY.resize(width + ROOM);
    }
    // Each band reads up to two rows past its own on either side, from copies of them.
    for (int i = 1; i < count; ++i) {
        const int meet = bands[i].first;
        for (int row = meet - 2; row < meet + 2; ++row) {
            borderRows.push_back(row);
            borderRows.push_back(height - 1 - row);
        }
    }
    borders.resize(borderRows.size() * rowBytes);
    for (size_t i = 0; i < borderRows.size(); ++i) {
        for (Band& band : bands) {
            if (!band.rows[borderRows[i]]) band.rows[borderRows[i]] = borders.data() + i * rowBytes;
        }
    }
}

EdgeSmoother::~EdgeSmoother() = default;

void EdgeSmoother::SmoothAndTurnOver() {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (size_t i = 0; i < borderRows.size(); ++i) {
        std::memcpy(borders.data() + i * rowBytes, picture.data() + borderRows[i] * rowBytes,
                    rowBytes);
    }
    Workers::Share(static_cast<int>(bands.size()), [this](int band) { Smooth(bands[band]); });
}

void EdgeSmoother::Smooth(Band& band) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const auto rowAt = [&](int row) { return band.rows[std::clamp(row, 0, height - 1)]; };
    // Once a step is done, the rows two steps before it are read no more, and the smoothed rows
    // of that step go to their turned-over places.
    const auto putBack = [&](int step) {
        const int top = height - 1 - step;
        std::memcpy(picture.data() + top * rowBytes, band.SmoothedOf(step, false, width), rowBytes);
        if (top != step) {
            std::memcpy(picture.data() + step * rowBytes, band.SmoothedOf(step, true, width),
                        rowBytes);
        }
    };
    // The brightness of a row goes into the slot of the row above it, so that the row below the
    // bottom one has a slot too.
    for (const int row : {band.first - 1, band.first}) {
        Brightness(rowAt(row), band.BrightnessOf(row + 1, false, width));
        const int top = height - 1 - row;
        Brightness(rowAt(top), band.BrightnessOf(top + 1, true, width));
    }
    for (int step = band.first; step < band.last; ++step) {
        Brightness(rowAt(step + 1), band.BrightnessOf(step + 2, false, width));
        SmoothRow(band, band.rows.data(), step, band.BrightnessOf(step, false, width),
                  band.BrightnessOf(step + 2, false, width), band.SmoothedOf(step, false, width));
        const int top = height - 1 - step;
        if (top != step) {
            Brightness(rowAt(top - 1), band.BrightnessOf(top, true, width));
            SmoothRow(band, band.rows.data(), top, band.BrightnessOf(top, true, width),
                      band.BrightnessOf(top + 2, true, width), band.SmoothedOf(step, true, width));
        }
        if (step - 2 >= band.first) putBack(step - 2);
    }
    for (int step = std::max(band.first, band.last - 2); step < band.last; ++step) putBack(step);
}

void EdgeSmoother::Brightness(const uint8_t* row, int32_t* out) const {
    rowCode.brightness(row, width, redIndex, out);
}

void EdgeSmoother::SmoothStrip(int top, std::span<uint8_t> out, const ReadRows& read) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const int count = static_cast<int>(out.size() / rowBytes);
    // The strip's rows of the picture, from the bottom up, and those that the looks along its
    // edges may reach, two on either side.
    const int last = height - top;
    const int first = last - count;
    const int from = std::max(first - 2, 0);
    const int to = std::min(last + 2, height);
    if (top > 0 && top == nextTop) {
        // The two rows above the strip have gone back smoothed with the strip before: they are
        // kept as they were read, and the rest read afresh.
        const int kept = std::min(last + 2, readTo) - last;
        std::memmove(stripRead.data() + (last - from) * rowBytes,
                     stripRead.data() + (last - readFrom) * rowBytes, kept * rowBytes);
        read(from, last - from, stripRead.data());
    } else {
        read(from, to - from, stripRead.data());
    }
    readFrom = from;
    readTo = to;
    nextTop = top + count;
    for (int row = from; row < to; ++row) {
        stripRowAt[row] = stripRead.data() + (row - from) * rowBytes;
    }
    const int parts = std::clamp(count / LEAST_PART, 1, static_cast<int>(bands.size()));
    Workers::Share(parts, [&](int part) {
        SmoothRows(bands[part], first + count * part / parts, first + count * (part + 1) / parts,
                   last, out.data());
    });
}

void EdgeSmoother::SmoothRows(Band& band, int first, int last, int stripTop, uint8_t* out) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const auto rowAt = [&](int row) { return stripRowAt[std::clamp(row, 0, height - 1)]; };
    for (const int row : {first - 1, first}) {
        Brightness(rowAt(row), band.BrightnessOf(row + 1, false, width));
    }
    for (int row = first; row < last; ++row) {
        Brightness(rowAt(row + 1), band.BrightnessOf(row + 2, false, width));
        SmoothRow(band, stripRowAt.data(), row, band.BrightnessOf(row, false, width),
                  band.BrightnessOf(row + 2, false, width), out + (stripTop - 1 - row) * rowBytes);
    }
}

void EdgeSmoother::SmoothRow(Band& band, const uint8_t* const* rows, int row, const int32_t* below,
                             const int32_t* above, uint8_t* out) {
    rowCode.smooth({rows, width, height, row, below, above, out, band.edges.data(),
                    band.alongX.data(), band.alongY.data()});
}

}  // namespace kerfu
