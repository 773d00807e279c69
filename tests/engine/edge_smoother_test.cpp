#include "engine/render/edge_smoother.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace kerfu {
namespace {

using Pixel = std::array<uint8_t, 4>;
using Paint = std::function<Pixel(int x, int y)>;

constexpr Pixel DARK{20, 30, 40, 255};
constexpr Pixel LIGHT{230, 220, 200, 255};

/// Smooths a picture painted with rows from the bottom up, and reads it back the same way up.
class Smoothed {
public:
    Smoothed(int width, int height, const Paint& paint, bool blueFirst = false,
             EdgeSmoother::Arithmetic arithmetic = EdgeSmoother::Available().back())
        : smoother(width, height, blueFirst, arithmetic) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Pixel pixel = paint(x, y);
                std::copy(pixel.begin(), pixel.end(), At(x, y));
            }
        }
        smoother.SmoothAndTurnOver();
        turnedOver = true;
    }

    Pixel operator()(int x, int y) {
        const uint8_t* pixel = At(x, y);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

private:
    uint8_t* At(int x, int y) {
        const int row = turnedOver ? smoother.height - 1 - y : y;
        return smoother.Picture().data() + 4 * (static_cast<size_t>(row) * smoother.width + x);
    }

    EdgeSmoother smoother;
    bool turnedOver = false;
};

/// How many pixels differ from what was painted there, and whether all lie between the two
/// colours, channel by channel.
struct Outcome {
    int changed = 0;
    bool between = true;
};

Outcome Compare(int width, int height, const Paint& paint, EdgeSmoother::Arithmetic arithmetic) {
    Smoothed smoothed(width, height, paint, false, arithmetic);
    Outcome outcome;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = smoothed(x, y);
            outcome.changed += pixel != paint(x, y);
            for (int c = 0; c < 4; ++c) {
                outcome.between &= pixel[c] >= std::min(DARK[c], LIGHT[c]) &&
                                   pixel[c] <= std::max(DARK[c], LIGHT[c]);
            }
        }
    }
    return outcome;
}

TEST(EdgeSmootherTest, LeavesSurfacesAndStraightEdgesAloneAndTurnsThePictureOver) {
    // A picture taller than a band, so that the bands' meetings are crossed too; odd heights
    // have a middle row that is its own turned-over place.
    const std::vector<std::pair<const char*, Paint>> pictures = {
        {"flat", [](int, int) { return LIGHT; }},
        {"rows", [](int, int y) { return y % 7 < 3 ? DARK : LIGHT; }},
        {"columns", [](int x, int) { return x % 5 < 2 ? DARK : LIGHT; }},
        {"a lit lower half", [](int, int y) { return y < 40 ? LIGHT : DARK; }},
    };
    for (const auto arithmetic : EdgeSmoother::Available()) {
        for (const auto& [name, paint] : pictures) {
            for (const int height : {70, 71, 9}) {
                EXPECT_EQ(Compare(37, height, paint, arithmetic).changed, 0)
                    << name << ", " << height << ", arithmetic " << int(arithmetic);
            }
        }
    }
}

TEST(EdgeSmootherTest, BlendsASlantedEdgeWithinItsColoursUpToTheBorders) {
    // A hard edge at one pixel across for two up, and a diagonal one that meets the corners.
    for (const auto arithmetic : EdgeSmoother::Available()) {
        for (const auto& paint : std::vector<Paint>{
                 [](int x, int y) { return 2 * x < y + 10 ? DARK : LIGHT; },
                 [](int x, int y) { return x < y ? DARK : LIGHT; },
             }) {
            const Outcome outcome = Compare(40, 40, paint, arithmetic);
            EXPECT_GT(outcome.changed, 40) << "each row's step is softened";
            EXPECT_TRUE(outcome.between) << "no look strays off the picture";
        }
        Smoothed diagonal(
            40, 40, [](int x, int y) { return x < y ? DARK : LIGHT; }, false, arithmetic);
        const Pixel onEdge = diagonal(20, 20), above = diagonal(20, 23), below = diagonal(20, 17);
        EXPECT_GT(onEdge[0], DARK[0]) << int(arithmetic);
        EXPECT_LT(onEdge[0], LIGHT[0]);
        EXPECT_EQ(above, DARK) << "three pixels off the edge, nothing blends";
        EXPECT_EQ(below, LIGHT);
    }
}

TEST(EdgeSmootherTest, EveryBandSmoothsAlikeAndTheOrderOfChannelsDoesntMatter) {
    // Slanted stripes repeat every 12 pixels across and 12 up: so must the smoothed picture,
    // wherever the bands that share the rows meet, and whatever the order of the channels. The
    // steeper stripes blend from up to two rows away, the shallower ones from two columns.
    for (const int steep : {1, 2}) {
        const auto stripes = [steep](int x, int y) {
            const int phase = (steep * x + (3 - steep) * y) % 12;
            return phase < 5 ? DARK : phase < 6 ? Pixel{200, 40, 90, 255} : LIGHT;
        };
        constexpr int WIDTH = 50;
        constexpr int HEIGHT = 301;
        for (const auto arithmetic : EdgeSmoother::Available()) {
            Smoothed redFirst(WIDTH, HEIGHT, stripes, false, arithmetic);
            Smoothed blueFirst(
                WIDTH, HEIGHT,
                [&](int x, int y) {
                    const Pixel pixel = stripes(x, y);
                    return Pixel{pixel[2], pixel[1], pixel[0], pixel[3]};
                },
                true, arithmetic);
            int repeats = 0, changed = 0;
            for (int y = 2; y + 12 < HEIGHT - 2; ++y) {
                for (int x = 2; x + 12 < WIDTH - 2; ++x) {
                    const Pixel pixel = redFirst(x, y);
                    repeats += pixel == redFirst(x + 12, y) && pixel == redFirst(x, y + 12);
                    changed += pixel != stripes(x, y);
                    const Pixel swapped = blueFirst(x, y);
                    ASSERT_EQ(pixel, (Pixel{swapped[2], swapped[1], swapped[0], swapped[3]}))
                        << x << ", " << y;
                }
            }
            EXPECT_EQ(repeats, (HEIGHT - 16) * (WIDTH - 16)) << steep << ", " << int(arithmetic);
            EXPECT_GT(changed, (HEIGHT - 16) * (WIDTH - 16) / 6) << steep;
        }
    }
}

TEST(EdgeSmootherTest, EveryArithmeticGivesTheSamePicture) {
    // Widths that no vector divides, and colours that differ by a level or two here and by much
    // more there, so that the pixels left as they are for want of movement lie beside ones that
    // blend, at the sides too.
    EXPECT_EQ(EdgeSmoother::Available().front(), EdgeSmoother::Arithmetic::Plain);
#if defined(__x86_64__)
    EXPECT_GE(EdgeSmoother::Available().size(), 2u) << "every such processor has SSE2";
#endif
    const Paint noisy = [](int x, int y) {
        const unsigned hash =
            (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
        const auto faint = static_cast<uint8_t>(hash % 3);
        const Pixel base = (x + 2 * y) % 23 < 9 ? DARK : LIGHT;
        const bool speck = hash % 17 == 0;
        return Pixel{static_cast<uint8_t>(base[0] + (speck ? 0 : faint)),
                     static_cast<uint8_t>(speck ? 250 - base[1] : base[1] - faint), base[2],
                     static_cast<uint8_t>(255 - (hash % 7 == 0))};
    };
    for (const int width : {53, 37, 19}) {
        constexpr int HEIGHT = 75;
        Smoothed plain(width, HEIGHT, noisy, false, EdgeSmoother::Arithmetic::Plain);
        int changed = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < width; ++x) changed += plain(x, y) != noisy(x, y);
        }
        EXPECT_GT(changed, width * HEIGHT / 10) << width;
        for (const auto arithmetic : EdgeSmoother::Available()) {
            Smoothed wider(width, HEIGHT, noisy, false, arithmetic);
            for (int y = 0; y < HEIGHT; ++y) {
                for (int x = 0; x < width; ++x) {
                    ASSERT_EQ(wider(x, y), plain(x, y))
                        << x << ", " << y << " of " << width << ", arithmetic " << int(arithmetic);
                }
            }
        }
    }
}

TEST(EdgeSmootherTest, StripsGiveTheWholePicturesSmoothingWhileTheirRowsGoBack) {
    // Each strip's smoothed rows go back over the picture that the next strip reads from, as
    // they do on the screen: what it reads must still be the picture as it was drawn.
    const Paint noisy = [](int x, int y) {
        const unsigned hash =
            (static_cast<unsigned>(x) * 83492791u) ^ (static_cast<unsigned>(y) * 2654435761u);
        return (x + 3 * y) % 19 < 8 || hash % 13 == 0 ? DARK : LIGHT;
    };
    constexpr int WIDTH = 45;
    for (const int height : {75, 9}) {
        Smoothed whole(WIDTH, height, noisy);
        for (const int stripRows : {64, 8, 7, 3, 1}) {
            for (const auto arithmetic : EdgeSmoother::Available()) {
                EdgeSmoother strips(WIDTH, height, false, arithmetic, stripRows);
                EXPECT_TRUE(strips.Picture().empty());
                const size_t rowBytes = 4 * static_cast<size_t>(WIDTH);
                std::vector<uint8_t> screen(rowBytes * height);
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < WIDTH; ++x) {
                        const Pixel pixel = noisy(x, y);
                        std::copy(pixel.begin(), pixel.end(), &screen[y * rowBytes + 4 * x]);
                    }
                }
                std::vector<uint8_t> strip;
                for (int top = 0; top < height; top += stripRows) {
                    const int count = std::min(stripRows, height - top);
                    strip.assign(rowBytes * count, 0);
                    strips.SmoothStrip(top, strip, [&](int bottom, int rows, uint8_t* out) {
                        ASSERT_GE(bottom, 0);
                        ASSERT_LE(bottom + rows, height - top) << "reads a row written back";
                        std::copy_n(&screen[bottom * rowBytes], rows * rowBytes, out);
                    });
                    for (int i = 0; i < count; ++i) {
                        std::copy_n(&strip[i * rowBytes], rowBytes,
                                    &screen[(height - 1 - top - i) * rowBytes]);
                    }
                }
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < WIDTH; ++x) {
                        const uint8_t* pixel = &screen[y * rowBytes + 4 * x];
                        ASSERT_EQ((Pixel{pixel[0], pixel[1], pixel[2], pixel[3]}), whole(x, y))
                            << x << ", " << y << " of " << height << ", strips of " << stripRows
                            << ", arithmetic " << int(arithmetic);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace kerfu
