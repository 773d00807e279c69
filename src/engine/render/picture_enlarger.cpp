/*
 * Enlarges a picture of four-byte pixels in two passes, across and then down, and flips it
 * vertically on the way. The constructor works out once where each large column and row reads and
 * with what weights, and picks the row code for the arithmetic chosen. Both ways of enlarging end
 * in one routine, which filters small rows across into a band's two buffers and blends those into
 * bytes. The caller fills the small picture before either.
 */
#include "engine/render/picture_enlarger.h"

#include <algorithm>
#include <cmath>

#include "engine/base/workers.h"
#include "engine/render/code_by_arithmetic.h"
#include "engine/render/picture_enlarger_rows.h"

namespace kerfu {
namespace {

using enlarging::RowCode;

/// A band is at least this many rows of the large picture.
constexpr int LEAST_BAND = 32;
constexpr int MOST_BANDS = 8;
/// A quarter, in the parts of one that the weights come in.
constexpr int QUARTER = PictureEnlarger::WHOLE / 4;
constexpr size_t CACHE_LINE = 64;

CodeByArithmetic<RowCode> Code() {
    return CodeByArithmetic<RowCode>(
        {enlarging::PLAIN_ROWS, enlarging::SSE2_ROWS, enlarging::AVX2_ROWS, nullptr});
}

}  // namespace

std::vector<VectorArithmetic> PictureEnlarger::Available() {
    return Code().Available();
}

struct PictureEnlarger::Band {
    int first = 0;
    int last = 0;
    /// Two rows of the small picture filtered across to the large one's width, in sums of
    /// `WHOLE` parts, and which rows they are.
    std::vector<int16_t> across[2];
    // The -1 matches no row. `Enlarge` sets it again at each call, since the small picture may
    // have been refilled and rows filtered earlier would be stale.
    int acrossRow[2] = {-1, -1};
};

std::vector<PictureEnlarger::Tap> PictureEnlarger::Taps(int from, int to) {
    std::vector<Tap> taps(to);
    const double ratio = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        // From 2 pixels to 4, the places are -0.25 (raised to 0), 0.25, 0.75 and 1.25, giving
        // weights 0, 32, 96 and, at the last pixel, 0.
        const double at = std::max((i + 0.5) * ratio - 0.5, 0.0);
        int first = static_cast<int>(at);
        int weight = static_cast<int>(std::lround((at - first) * WHOLE));
        // A fraction from about 0.996 up rounds to the whole, which is the next pixel alone.
        if (weight == WHOLE) {
            ++first;
            weight = 0;
        }
        if (first >= from - 1) {
            first = from - 1;
            weight = 0;
        }
        taps[i] = {first, std::min(first + 1, from - 1), weight};
    }
    return taps;
}

PictureEnlarger::PictureEnlarger(int fromWidth, int fromHeight, int toWidth, int toHeight)
    : PictureEnlarger(fromWidth, fromHeight, toWidth, toHeight, Available().back()) {}

PictureEnlarger::PictureEnlarger(int fromWidth, int fromHeight, int toWidth, int toHeight,
                                 VectorArithmetic arithmetic)
    : fromWidth(fromWidth),
      fromHeight(fromHeight),
      toWidth(toWidth),
      toHeight(toHeight),
      rowCode(Code().For(arithmetic, "enlarge")),
      small(static_cast<size_t>(fromWidth) * fromHeight * 4),
      rows(Taps(fromHeight, toHeight)) {
    const std::vector<Tap> columns = Taps(fromWidth, toWidth);
    const auto inQuarters = [](const Tap& tap) { return tap.weight % QUARTER == 0; };
    quarters = std::ranges::all_of(columns, inQuarters) && std::ranges::all_of(rows, inQuarters);
    const int unit = quarters ? QUARTER : 1;
    for (const Tap& tap : columns) {
        columnFirst.push_back(tap.first);
        columnSecond.push_back(tap.second);
        // In quarters, a tap of weight 32 packs as 3 in the low half and 1 in the high.
        columnWeights.push_back((WHOLE - tap.weight) / unit | (tap.weight / unit) << 16);
    }
    // Only now, as the test for quarters reads 128ths; columns and rows must share one unit.
    for (Tap& tap : rows) tap.weight /= unit;
    // A height of 100 gives 3 bands, starting at rows 0, 33 and 66; there is always one, which
    // `EnlargeRows` borrows.
    const int count = std::clamp(toHeight / LEAST_BAND, 1, MOST_BANDS);
    bands.resize(count);
    for (int i = 0; i < count; ++i) {
        bands[i].first = toHeight * i / count;
        bands[i].last = toHeight * (i + 1) / count;
        for (auto& row : bands[i].across) row.resize(static_cast<size_t>(toWidth) * 4);
    }
}

// Defined here, where `Band` is complete, as destroying the vector of bands needs.
PictureEnlarger::~PictureEnlarger() = default;

void PictureEnlarger::EnlargeAndTurnOver() {
    if (!large) {
        largeRoom.resize(static_cast<size_t>(toWidth) * toHeight * 4 + CACHE_LINE);
        const auto misaligned = reinterpret_cast<uintptr_t>(largeRoom.data()) % CACHE_LINE;
        // The outer remainder makes the skip 0, not 64, when the room is already aligned.
        large = largeRoom.data() + (CACHE_LINE - misaligned) % CACHE_LINE;
    }
    Workers::Share(static_cast<int>(bands.size()), [this](int band) {
        Enlarge(bands[band], bands[band].first, bands[band].last, large, 0, true);
    });
}

// Works in the first band's buffers, so it must not overlap another enlargement by the same
// object. With a height of 100, `top` 10 and room for 20 rows, it takes rows 70 to 89 from the
// bottom.
void PictureEnlarger::EnlargeRows(int top, std::span<uint8_t> out) {
    const int count =
        std::min(static_cast<int>(out.size() / (static_cast<size_t>(toWidth) * 4)), toHeight - top);
    if (count <= 0) return;
    // From the bottom up, the rows from `top` down are these.
    Enlarge(bands.front(), toHeight - top - count, toHeight - top, out.data(), top, false);
}

void PictureEnlarger::Enlarge(Band& band, int first, int last, uint8_t* out, int outTop,
                              bool pastCaches) {
    const size_t fromBytes = static_cast<size_t>(fromWidth) * 4;
    const size_t toBytes = static_cast<size_t>(toWidth) * 4;
    // A row of the small picture filtered across, from the band's two slots: a row missing goes
    // into the slot that doesn't hold the other row wanted, so that each is filtered once a band.
    band.acrossRow[0] = band.acrossRow[1] = -1;
    const enlarging::Columns across = {columnFirst.data(),
                                       columnSecond.data(),
                                       columnWeights.data(),
                                       toWidth,
                                       fromWidth,
                                       quarters && toWidth == 2 * fromWidth};
    // Must match the unit of the weights: a full channel is 1020 after the pass across in
    // quarters, but 32640 in 128ths.
    const auto down = quarters ? rowCode.downQuarters : rowCode.down;
    const auto fetch = [&](int row, int other) -> const int16_t* {
        for (int slot = 0; slot < 2; ++slot) {
            if (band.acrossRow[slot] == row) return band.across[slot].data();
        }
        // Sparing the other row keeps the pointer already fetched for `lower` valid while `upper`
        // is filtered.
        const int slot = band.acrossRow[0] == other ? 1 : 0;
        rowCode.across(small.data() + row * fromBytes, across, band.across[slot].data());
        band.acrossRow[slot] = row;
        return band.across[slot].data();
    };
    for (int y = first; y < last; ++y) {
        const Tap& tap = rows[y];
        const int16_t* lower = fetch(tap.first, tap.second);
        const int16_t* upper = fetch(tap.second, tap.first);
        down(lower, upper, tap.weight, out + (toHeight - 1 - y - outTop) * toBytes,
             static_cast<int>(toBytes), pastCaches);
    }
}

}  // namespace kerfu
