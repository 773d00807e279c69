#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/vector_arithmetic.h"

namespace kerfu {
namespace enlarging {
struct RowCode;
}

/// Brings a small picture in memory up to a larger size, filtered as a device's sampler filters
/// between the four nearest pixels, and turns it over on the way. Each channel of a pixel's four
/// bytes is enlarged alike, in whatever order they come.
class PictureEnlarger {
public:
    /// What this build holds and this processor runs, narrowest first: one channel at a time, or
    /// 2 or 4 pixels. All give the same picture.
    static std::vector<VectorArithmetic> Available();

    /// By default with the widest arithmetic available.
    PictureEnlarger(int fromWidth, int fromHeight, int toWidth, int toHeight);
    PictureEnlarger(int fromWidth, int fromHeight, int toWidth, int toHeight,
                    VectorArithmetic arithmetic);
    ~PictureEnlarger();
    PictureEnlarger(const PictureEnlarger&) = delete;
    PictureEnlarger& operator=(const PictureEnlarger&) = delete;

    /// The small picture, its rows from the bottom up.
    std::span<uint8_t> Small() { return small; }
    /// The enlarged picture, its rows from the top down, as a device's screen holds them; empty
    /// until the first `EnlargeAndTurnOver`.
    std::span<const uint8_t> Large() const {
        return {large, large ? static_cast<size_t>(toWidth) * toHeight * 4 : 0};
    }
    /// Enlarges the small picture into the large; the rows are shared out between this thread and
    /// the idle workers.
    void EnlargeAndTurnOver();
    /// Enlarges only the rows of the large picture from `top` down that `out` holds whole, into
    /// `out`, as `Large()` would hold them, on this thread, into the caches: for a copy that reads
    /// them at once. No large picture is kept for it.
    void EnlargeRows(int top, std::span<uint8_t> out);

    const int fromWidth;
    const int fromHeight;
    const int toWidth;
    const int toHeight;

    /// A filter's weights are in these parts of one: enough for an exact quarter, and small
    /// enough that a pixel's sums of two stay within 16 bits.
    static constexpr int WHOLE = 128;
    /// Where the filter reads along one side: the nearer pixel, the next one (the same at the
    /// last), and the next one's weight.
    struct Tap {
        int first;
        int second;
        int weight;
    };
    /// The taps for each of `to` pixels from `from`, the middles of the pixels of both lined up.
    static std::vector<Tap> Taps(int from, int to);

private:
    struct Band;
    /// The large picture's rows `first` to `last` - 1 from the bottom up, each into `out` as many
    /// rows below its start as it lies below the large picture's row `outTop`.
    void Enlarge(Band& band, int first, int last, uint8_t* out, int outTop, bool pastCaches);

    const enlarging::RowCode& rowCode;
    std::vector<uint8_t> small;
    /// Room for the large picture, made at its first enlargement, which starts on a whole line of
    /// the cache within it, so that its rows can be stored past the caches a whole vector at a
    /// time.
    std::vector<uint8_t> largeRoom;
    uint8_t* large = nullptr;
    /// Whether every weight along both sides is a quarter, as at twice the size: then the sums
    /// are in quarters, which keeps the blend of two rows within 16 bits.
    bool quarters = false;
    /// The taps along a row, as `enlarging::Columns` reads them, in 128ths or quarters.
    std::vector<int32_t> columnFirst;
    std::vector<int32_t> columnSecond;
    std::vector<int32_t> columnWeights;
    std::vector<Tap> rows;
    std::vector<Band> bands;
};

}  // namespace kerfu
