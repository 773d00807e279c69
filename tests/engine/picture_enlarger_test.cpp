#include "engine/render/picture_enlarger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

namespace kerfu {
namespace {

/// Each channel its own pattern, so that a channel or a pixel read from the wrong place shows.
uint8_t Painted(int x, int y, int channel, int seed) {
    return static_cast<uint8_t>((x * 37 + y * 91 + channel * 53 + seed * 17 + x * y * 7) % 256);
}

/// What a sampler filtering between the four nearest pixels, clamped at the sides, gives at the
/// middle of a pixel of the large picture, its rows from the bottom up.
double Filtered(const PictureEnlarger& enlarger, int x, int y, int channel, int seed) {
    const auto along = [](int at, int from, int to, int& first, double& weight) {
        const double u = std::clamp((at + 0.5) * from / to - 0.5, 0.0, from - 1.0);
        first = std::min(static_cast<int>(u), from - 1);
        weight = u - first;
    };
    int left = 0, down = 0;
    double across = 0, up = 0;
    along(x, enlarger.fromWidth, enlarger.toWidth, left, across);
    along(y, enlarger.fromHeight, enlarger.toHeight, down, up);
    const int right = std::min(left + 1, enlarger.fromWidth - 1);
    const int top = std::min(down + 1, enlarger.fromHeight - 1);
    const auto at = [&](int px, int py) { return Painted(px, py, channel, seed); };
    return (at(left, down) * (1 - across) + at(right, down) * across) * (1 - up) +
           (at(left, top) * (1 - across) + at(right, top) * across) * up;
}

struct Case {
    int fromWidth, fromHeight, toWidth, toHeight;
    /// How far a channel may be from the exact filter, in levels of 255: half a level where the
    /// weights are exact, and where they are rounded to 128ths, up to a level more on each side.
    double tolerance;
};

TEST(PictureEnlarger, FiltersAsASamplerDoesAndTurnsThePictureOver) {
    // Twice the size is exact: its weights are quarters. Tall pictures are cut into bands, which
    // must meet without a seam; other ratios round their weights.
    for (const Case& c :
         {Case{4, 3, 8, 6, 0.5}, Case{40, 150, 80, 300, 0.5}, Case{7, 5, 7, 5, 0},
          Case{12, 9, 16, 12, 2.5}, Case{30, 140, 45, 210, 2.5}, Case{1, 1, 3, 2, 0}}) {
        PictureEnlarger enlarger(c.fromWidth, c.fromHeight, c.toWidth, c.toHeight);
        // Twice, so that nothing of the first picture is kept for the second.
        for (const int seed : {1, 2}) {
            auto small = enlarger.Small();
            for (int y = 0; y < c.fromHeight; ++y) {
                for (int x = 0; x < c.fromWidth; ++x) {
                    for (int channel = 0; channel < 4; ++channel) {
                        small[(static_cast<size_t>(y) * c.fromWidth + x) * 4 + channel] =
                            Painted(x, y, channel, seed);
                    }
                }
            }
            enlarger.EnlargeAndTurnOver();
            double worst = 0;
            for (int y = 0; y < c.toHeight; ++y) {
                const int row = c.toHeight - 1 - y;
                for (int x = 0; x < c.toWidth; ++x) {
                    for (int channel = 0; channel < 4; ++channel) {
                        const double expected = Filtered(enlarger, x, y, channel, seed);
                        const int seen =
                            enlarger
                                .Large()[(static_cast<size_t>(row) * c.toWidth + x) * 4 + channel];
                        worst = std::max(worst, std::abs(seen - expected));
                    }
                }
            }
            EXPECT_LE(worst, c.tolerance) << c.fromWidth << "x" << c.fromHeight << " to "
                                          << c.toWidth << "x" << c.toHeight << ", " << seed;
        }
    }
}

TEST(PictureEnlarger, CornersKeepTheirColoursAndTwiceTheSizeTakesQuarters) {
    PictureEnlarger enlarger(2, 2, 4, 4);
    const uint8_t small[16] = {0, 0, 0, 0, 200, 0, 0, 0, 0, 100, 0, 0, 0, 0, 40, 255};
    std::copy(std::begin(small), std::end(small), enlarger.Small().begin());
    enlarger.EnlargeAndTurnOver();
    const auto pixel = [&](int x, int y) {
        const uint8_t* at = enlarger.Large().data() + ((3 - y) * 4 + x) * 4;
        return std::array<int, 4>{at[0], at[1], at[2], at[3]};
    };
    // From the bottom up: each corner its own pixel, whatever lies beyond the sides.
    EXPECT_EQ(pixel(0, 0), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(pixel(3, 0), (std::array<int, 4>{200, 0, 0, 0}));
    EXPECT_EQ(pixel(0, 3), (std::array<int, 4>{0, 100, 0, 0}));
    EXPECT_EQ(pixel(3, 3), (std::array<int, 4>{0, 0, 40, 255}));
    // Along the bottom a quarter of the far pixel, then three; within, quarters of quarters.
    EXPECT_EQ(pixel(1, 0), (std::array<int, 4>{50, 0, 0, 0}));
    EXPECT_EQ(pixel(2, 0), (std::array<int, 4>{150, 0, 0, 0}));
    // 200 * 9/16, 100 * 1/16, 40 * 3/16 and 255 * 3/16, rounded.
    EXPECT_EQ(pixel(2, 1), (std::array<int, 4>{113, 6, 8, 48}));
}

TEST(PictureEnlarger, EveryArithmeticGivesTheSamePicture) {
    EXPECT_EQ(PictureEnlarger::Available().front(), VectorArithmetic::Plain);
#if defined(__x86_64__)
    EXPECT_GE(PictureEnlarger::Available().size(), 2u) << "every such processor has SSE2";
#endif
    // Patches of noise over the whole range, of slopes, and of black and white with specks, so
    // that the sums reach both ends; each channel its own.
    const auto paint = [](int x, int y, int channel) {
        const unsigned hash = (static_cast<unsigned>(x) * 73856093u) ^
                              (static_cast<unsigned>(y) * 19349663u) ^
                              (static_cast<unsigned>(channel) * 83492791u);
        switch ((x / 7 + y / 5) % 3) {
            case 0: return static_cast<uint8_t>(hash >> 7);
            case 1: return static_cast<uint8_t>(x * 3 + y * 5 + channel * 40);
            default: return static_cast<uint8_t>(hash % 29 == 0 ? 128 : channel % 2 ? 255 : 0);
        }
    };
    // The screen from half its size, whose weights are quarters, and from sizes whose weights
    // differ column by column; widths and heights that no vector or band divides; and one that
    // shrinks, whose taps lie too far apart to be picked from one vector.
    struct Size {
        int fromWidth, fromHeight, toWidth, toHeight;
    };
    for (const Size& size :
         {Size{640, 360, 1280, 720}, Size{853, 480, 1280, 720}, Size{960, 540, 1280, 720},
          Size{37, 23, 74, 46}, Size{29, 70, 61, 141}, Size{13, 9, 13, 9}, Size{61, 40, 19, 12}}) {
        std::vector<uint8_t> plain;
        for (const VectorArithmetic arithmetic : PictureEnlarger::Available()) {
            PictureEnlarger enlarger(size.fromWidth, size.fromHeight, size.toWidth, size.toHeight,
                                     arithmetic);
            auto small = enlarger.Small();
            for (int y = 0; y < size.fromHeight; ++y) {
                for (int x = 0; x < size.fromWidth; ++x) {
                    for (int channel = 0; channel < 4; ++channel) {
                        small[(static_cast<size_t>(y) * size.fromWidth + x) * 4 + channel] =
                            paint(x, y, channel);
                    }
                }
            }
            enlarger.EnlargeAndTurnOver();
            const auto large = enlarger.Large();
            if (arithmetic == VectorArithmetic::Plain) {
                plain.assign(large.begin(), large.end());
                const auto some = static_cast<long>(plain.size() / 50);
                EXPECT_GT(std::ranges::count(plain, 0), some) << size.toWidth;
                EXPECT_GT(std::ranges::count(plain, 255), some) << size.toWidth;
                continue;
            }
            ASSERT_EQ(large.size(), plain.size());
            if (std::memcmp(large.data(), plain.data(), plain.size()) != 0) {
                const auto differ = std::ranges::mismatch(large, plain).in1 - large.begin();
                FAIL() << "byte " << differ << " differs, of " << size.fromWidth << "x"
                       << size.fromHeight << " to " << size.toWidth << "x" << size.toHeight
                       << ", arithmetic " << static_cast<int>(arithmetic);
            }
        }
    }
}

TEST(PictureEnlarger, RowsEnlargedAStripAtATimeAreThoseOfTheWholePicture) {
    // Strips that divide the height and strips whose last is short, with every arithmetic, at
    // twice the size (quarters) and at a size whose weights are rounded.
    struct Size {
        int fromWidth, fromHeight, toWidth, toHeight, rows;
    };
    for (const Size& size : {Size{640, 360, 1280, 720, 64}, Size{37, 23, 74, 46, 5},
                             Size{29, 70, 61, 141, 16}, Size{13, 9, 13, 9, 9}}) {
        for (const VectorArithmetic arithmetic : PictureEnlarger::Available()) {
            PictureEnlarger enlarger(size.fromWidth, size.fromHeight, size.toWidth, size.toHeight,
                                     arithmetic);
            EXPECT_TRUE(enlarger.Large().empty()) << "no large picture before it is asked for";
            auto small = enlarger.Small();
            for (size_t i = 0; i < small.size(); ++i) {
                small[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
            }
            const size_t rowBytes = static_cast<size_t>(size.toWidth) * 4;
            std::vector<uint8_t> strips(rowBytes * size.toHeight, 7);
            for (int top = 0; top < size.toHeight; top += size.rows) {
                // Room for more rows than are left: only those are written.
                std::vector<uint8_t> room(rowBytes * size.rows, 7);
                enlarger.EnlargeRows(top, room);
                const int count = std::min(size.rows, size.toHeight - top);
                std::copy_n(room.begin(), rowBytes * count, strips.begin() + rowBytes * top);
                EXPECT_TRUE(std::all_of(room.begin() + rowBytes * count, room.end(),
                                        [](uint8_t byte) { return byte == 7; }));
            }
            enlarger.EnlargeAndTurnOver();
            const auto whole = enlarger.Large();
            ASSERT_EQ(whole.size(), strips.size());
            EXPECT_TRUE(std::equal(whole.begin(), whole.end(), strips.begin()))
                << size.fromWidth << "x" << size.fromHeight << " to " << size.toWidth << "x"
                << size.toHeight << ", arithmetic " << static_cast<int>(arithmetic);
        }
    }
}

}  // namespace
}  // namespace kerfu
