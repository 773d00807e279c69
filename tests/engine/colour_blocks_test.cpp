#include "engine/render/colour_blocks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/render/cube_texture.h"

namespace kerfu {
namespace {

Texture Painted(int width, int height, const std::function<Color32(int x, int y)>& paint) {
    Texture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.SetPixel(x, y, paint(x, y));
    }
    return picture;
}

struct Errors {
    int largest = 0;
    double mean = 0;
};

/// How far the blocks' pixels stray from the picture's, channel by channel.
Errors RoundTrip(const Texture& picture) {
    const auto blocks = ToColourBlocks(picture);
    EXPECT_EQ(blocks.size(), size_t{8} * ((picture.width + 3) / 4) * ((picture.height + 3) / 4));
    const Texture back = FromColourBlocks(blocks, picture.width, picture.height);
    Errors errors;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color32 a = picture.GetPixel(x, y), b = back.GetPixel(x, y);
            EXPECT_EQ(b.a, 255);
            for (const int gap : {a.r - b.r, a.g - b.g, a.b - b.b}) {
                errors.largest = std::max(errors.largest, std::abs(gap));
                errors.mean += std::abs(gap) / (3.0 * picture.width * picture.height);
            }
        }
    }
    return errors;
}

TEST(ColourBlocksTest, HoldPicturesCloseToTheirPixels) {
    const auto byte = [](double value) { return static_cast<uint8_t>(std::lround(value)); };
    const struct {
        const char* what;
        Texture picture;
        int largest;
        double mean;
    } cases[] = {
        // A sky's slow blends: finer than 16 bits a colour, from blends within a block.
        {"slow blends",
         Painted(64, 64,
                 [&](int x, int y) {
                     return Color32{byte(200 + x * 0.3), byte(120 + y * 1.1),
                                    byte(230 - (x + y) * 0.2), 255};
                 }),
         3, 1.2},
        // Sharp edges between two colours, as a cloud's rim against the sky.
        {"two colours",
         Painted(
             32, 32,
             [](int x, int y) {
                 return x + y / 2 < 20 ? Color32{255, 255, 255, 255} : Color32{90, 162, 247, 255};
             }),
         4, 0.5},
        // Sides that are no whole number of blocks.
        {"odd size",
         Painted(6, 5,
                 [&](int x, int y) {
                     const int t = 100 + x * 6 + y * 3;
                     return Color32{byte(t), 80, byte(255 - t), 255};
                 }),
         8, 3},
    };
    for (const auto& [what, picture, largest, mean] : cases) {
        const Errors errors = RoundTrip(picture);
        EXPECT_LE(errors.largest, largest) << what;
        EXPECT_LE(errors.mean, mean) << what;
    }
}

TEST(ColourBlocksTest, RunFromTheTopInTheDevicesLayout) {
    // Red above, blue below: the first block is red; one colour needs one 16-bit value.
    const Texture picture = Painted(4, 8, [](int, int y) {
        return y >= 4 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
    });
    const auto blocks = ToColourBlocks(picture);
    const std::vector<uint8_t> expected = {0x00, 0xf8, 0x00, 0xf8, 0, 0, 0, 0,
                                           0x1f, 0x00, 0x1f, 0x00, 0, 0, 0, 0};
    EXPECT_EQ(blocks, expected);
    const Texture back = FromColourBlocks(blocks, 4, 8);
    EXPECT_EQ(back.GetPixel(0, 7), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(back.GetPixel(0, 0), (Color32{0, 0, 255, 255}));
    EXPECT_THROW(FromColourBlocks(std::span(blocks).first(8), 4, 8), std::invalid_argument);
}

TEST(ColourBlocksTest, APackedFaceKnowsTheRangeOfEachRowThatItsBlocksDraw) {
    // Each row its own colours, so that a row taken for its neighbour shows; sides that are whole
    // blocks and sides that are not.
    const struct {
        int width;
        int height;
    } sizes[] = {{16, 16}, {12, 10}, {5, 7}, {8, 1}};
    for (const auto& [width, height] : sizes) {
        const Texture face = Painted(width, height, [](int x, int y) {
            return Color32{static_cast<uint8_t>(y * 23), static_cast<uint8_t>(x * 15 + y * 7),
                           static_cast<uint8_t>(255 - y * 11 - x), 255};
        });
        const CubeTexture::PackedFace packed = CubeTexture::Pack(face);
        EXPECT_EQ(packed.blocks, ToColourBlocks(face)) << width << " x " << height;
        const Texture drawn = FromColourBlocks(packed.blocks, width, height);
        ASSERT_EQ(packed.rows.size(), static_cast<size_t>(height)) << width << " x " << height;
        for (int y = 0; y < height; ++y) {
            Color32 low{255, 255, 255, 255}, high{0, 0, 0, 255};
            for (int x = 0; x < width; ++x) {
                const Color32 pixel = drawn.GetPixel(x, y);
                low = {std::min(low.r, pixel.r), std::min(low.g, pixel.g), std::min(low.b, pixel.b),
                       255};
                high = {std::max(high.r, pixel.r), std::max(high.g, pixel.g),
                        std::max(high.b, pixel.b), 255};
            }
            EXPECT_EQ(packed.rows[y].low, low) << width << " x " << height << ", row " << y;
            EXPECT_EQ(packed.rows[y].high, high) << width << " x " << height << ", row " << y;
        }
    }
}

TEST(ColourBlocksTest, AJpegFacePacksAsTheWholeDecodedPictureWould) {
    // Banded at a row of blocks: heights that are whole blocks, and not, and not whole rows of the
    // file's coding units either.
    const auto sky = [](int x, int y) {
        return Color32{static_cast<uint8_t>(90 + x * 3), static_cast<uint8_t>(160 + y * 2),
                       static_cast<uint8_t>(250 - (x * y) % 40), 255};
    };
    for (const int size : {16, 20, 13}) {
        const std::vector<uint8_t> jpeg = Painted(size, size, sky).EncodeJpeg(90);
        const auto whole = Texture::Decode(jpeg);
        ASSERT_TRUE(whole);
        const CubeTexture::PackedFace expected = CubeTexture::Pack(*whole);
        const CubeTexture::PackedFace packed = CubeTexture::PackJpeg(jpeg, size);
        EXPECT_EQ(packed.blocks, expected.blocks) << size;
        ASSERT_EQ(packed.rows.size(), expected.rows.size()) << size;
        for (size_t y = 0; y < packed.rows.size(); ++y) {
            EXPECT_EQ(packed.rows[y].low, expected.rows[y].low) << size << ", row " << y;
            EXPECT_EQ(packed.rows[y].high, expected.rows[y].high) << size << ", row " << y;
        }
    }
    // What is no face of that size packs into nothing, as a missing face does.
    const std::vector<uint8_t> jpeg = Painted(16, 16, sky).EncodeJpeg(90);
    // Cut halfway through the coded rows, after the header (which ends where they start).
    const uint8_t START_OF_ROWS[] = {0xff, 0xda};
    const auto rows = std::ranges::search(jpeg, START_OF_ROWS).begin();
    ASSERT_NE(rows, jpeg.end());
    const std::vector<uint8_t> cut(jpeg.begin(), rows + (jpeg.end() - rows) / 2);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        int size;
    } refused[] = {
        {"another size", jpeg, 32},
        {"a PNG", Painted(16, 16, sky).EncodePng(), 16},
        {"no bytes", {}, 16},
        {"a header cut short", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20), 16},
        {"rows cut short", cut, 16},
    };
    for (const auto& [what, bytes, size] : refused) {
        EXPECT_TRUE(CubeTexture::PackJpeg(bytes, size).blocks.empty()) << what;
    }
}

}  // namespace
}  // namespace kerfu
