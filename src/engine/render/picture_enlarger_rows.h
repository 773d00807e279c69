#pragma once

// The arithmetic of one row of the picture enlarger, written once over a width of vector: each file
// that includes it builds it for the instructions it is compiled with, and hands its rows' code to
// PictureEnlarger through a `RowCode`. Everything but `Columns` and `RowCode` has internal
// linkage, so that no function built for wider instructions stands in for one built for any
// processor.

#include <cstdint>

namespace kerfu::enlarging {

/// Where the filter reads along a row, for each pixel of the large row: the nearer pixel of the
/// small row, the next one, and their weights in 16 bits each, the nearer's in the low half. The
/// weights are in 128ths, or in quarters where every weight along both sides is a quarter.
struct Columns {
    const int32_t* first;
    const int32_t* second;
    const int32_t* weights;
    int count;
    int fromWidth;
    /// Whether the large row is twice the small one's width, and the weights are in quarters:
    /// then each pixel gives two, one of the one before it and three of itself, then three of
    /// itself and one of the one after.
    bool twice;
};

struct RowCode {
    /// A row of the small picture filtered across to the large one's width: each channel's sum of
    /// its two pixels by their weights.
    void (*across)(const uint8_t* row, const Columns& columns, int16_t* out);
    /// Two rows filtered across in 128ths blended into bytes, the upper by `up` 128ths and the
    /// lower by the rest, rounded to the nearest; past the caches where `pastCaches` asks and the
    /// row starts on a whole vector.
    void (*down)(const int16_t* lower, const int16_t* upper, int up, uint8_t* out, int bytes,
                 bool pastCaches);
    /// The same for rows filtered across in quarters, the upper by `up` quarters.
    void (*downQuarters)(const int16_t* lower, const int16_t* upper, int up, uint8_t* out,
                         int bytes, bool pastCaches);
};

/// Each is null where the build holds no such code.
extern const RowCode* const PLAIN_ROWS;
extern const RowCode* const SSE2_ROWS;
extern const RowCode* const AVX2_ROWS;

namespace {

constexpr int WHOLE = 128;
/// Half of a weight of 128ths times another, which the blend of two rows sums to.
constexpr int ROUNDING = WHOLE * WHOLE / 2;

/// One pixel at a time, from `x` up to `end`.
inline void AcrossByTaps(const uint8_t* row, const Columns& columns, int x, int end, int16_t* out) {
    for (; x < end; ++x) {
        const uint8_t* first = row + 4 * static_cast<intptr_t>(columns.first[x]);
        const uint8_t* second = row + 4 * static_cast<intptr_t>(columns.second[x]);
        const auto weights = static_cast<uint32_t>(columns.weights[x]);
        const int firstWeight = static_cast<int>(weights & 0xffff);
        const int secondWeight = static_cast<int>(weights >> 16);
        for (int c = 0; c < 4; ++c) {
            out[4 * x + c] =
                static_cast<int16_t>(first[c] * firstWeight + second[c] * secondWeight);
        }
    }
}

/// `Lanes` holds the instructions of a width: `PIXELS` pixels' channels in 16 bits to a vector
/// (none for plain code), and `TAPS` pixels filtered across by their taps at a time.
template <class Lanes>
void Across(const uint8_t* row, const Columns& taps, int16_t* out) {
    // A copy of its own, which no store of a vector may alias, so that its pointers stay in
    // registers.
    const Columns columns = taps;
    int x = 0;
    if constexpr (Lanes::PIXELS > 0) {
        if (columns.twice) {
            // From the second pixel of the small row to the last but one, which have both
            // neighbours.
            AcrossByTaps(row, columns, 0, 2, out);
            const auto three = Lanes::Set(3);
            int i = 1;
            for (; i + Lanes::PIXELS < columns.fromWidth; i += Lanes::PIXELS) {
                const auto here =
                    Lanes::Times(Lanes::Widen(row + 4 * static_cast<intptr_t>(i)), three);
                const auto before = Lanes::Widen(row + 4 * static_cast<intptr_t>(i - 1));
                const auto after = Lanes::Widen(row + 4 * static_cast<intptr_t>(i + 1));
                Lanes::StoreByPixels(out + 8 * static_cast<intptr_t>(i), Lanes::Plus(before, here),
                                     Lanes::Plus(here, after));
            }
            x = 2 * i;
        }
    }
    if constexpr (Lanes::TAPS > 0) {
        for (; x + Lanes::TAPS <= columns.count; x += Lanes::TAPS)
            Lanes::Taps(row, columns, x, out);
    }
    AcrossByTaps(row, columns, x, columns.count, out);
}

/// The blended bytes of a row, two vectors at a time from the start; returns how many.
template <class Lanes, bool PAST_CACHES, class Blend>
int StoreBlended(uint8_t* out, int bytes, const Blend& blend) {
    constexpr int LANES = 4 * Lanes::PIXELS;
    int i = 0;
    for (; i + 2 * LANES <= bytes; i += 2 * LANES) {
        Lanes::template StoreBytes<PAST_CACHES>(out + i, blend(i), blend(i + LANES));
    }
    return i;
}

/// Where a row of a whole picture starts on a whole vector, its bytes go past the caches: the copy
/// to the device reads them later, once, and a store into the cache would first wait for the line
/// that it overwrites. A strip that the device reads at once stays in the caches.
template <class Lanes, class Blend>
int Blended(uint8_t* out, int bytes, bool pastCaches, const Blend& blend) {
    if (!pastCaches || reinterpret_cast<uintptr_t>(out) % (8 * Lanes::PIXELS) != 0) {
        return StoreBlended<Lanes, false>(out, bytes, blend);
    }
    const int done = StoreBlended<Lanes, true>(out, bytes, blend);
    Lanes::Fence();
    return done;
}

template <class Lanes>
void Down(const int16_t* lower, const int16_t* upper, int up, uint8_t* out, int bytes,
          bool pastCaches) {
    int i = 0;
    if constexpr (Lanes::PIXELS > 0) {
        i = Blended<Lanes>(out, bytes, pastCaches,
                           [&](int at) { return Lanes::Blend(lower + at, upper + at, up); });
    }
    const int down = WHOLE - up;
    for (; i < bytes; ++i) {
        out[i] = static_cast<uint8_t>((lower[i] * down + upper[i] * up + ROUNDING) >> 14);
    }
}

/// In quarters across and down, a channel's sum is in sixteenths and stays within 16 bits: the
/// same bytes as in 128ths, whose sums are 1024 times these.
template <class Lanes>
void DownQuarters(const int16_t* lower, const int16_t* upper, int up, uint8_t* out, int bytes,
                  bool pastCaches) {
    const int down = 4 - up;
    int i = 0;
    if constexpr (Lanes::PIXELS > 0) {
        const auto downs = Lanes::Set(down);
        const auto ups = Lanes::Set(up);
        const auto half = Lanes::Set(8);
        i = Blended<Lanes>(out, bytes, pastCaches, [&](int at) {
            return Lanes::Sixteenths(
                Lanes::Plus(Lanes::Plus(Lanes::Times(Lanes::Load(lower + at), downs),
                                        Lanes::Times(Lanes::Load(upper + at), ups)),
                            half));
        });
    }
    for (; i < bytes; ++i)
        out[i] = static_cast<uint8_t>((lower[i] * down + upper[i] * up + 8) >> 4);
}

template <class Lanes>
constexpr RowCode ROW_CODE = {&Across<Lanes>, &Down<Lanes>, &DownQuarters<Lanes>};

}  // namespace
}  // namespace kerfu::enlarging
