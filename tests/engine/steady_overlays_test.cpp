#include "engine/render/steady_overlays.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace kerfu {
namespace {

/// A list of `count` squares of 10 pixels in a row, 20 apart, each two triangles, in one batch.
DrawList Squares(int count, Texture* texture, float y = 0) {
    DrawList list;
    DrawBatch batch{.texture = texture};
    for (int i = 0; i < count; ++i) {
        const auto first = static_cast<uint32_t>(list.vertices.size());
        for (const Vec2& corner : {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)}) {
            list.vertices.push_back(
                {.position = Vec3(corner + Vec2(20 * i, y), 0), .uv0 = Vec4(corner / 10.0f, 0, 0)});
        }
        for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            list.indices.push_back(first + corner);
    }
    batch.indexCount = static_cast<uint32_t>(list.indices.size());
    list.batches.push_back(batch);
    return list;
}

DrawQueue QueueOf(std::initializer_list<const DrawList*> lists) {
    DrawQueue queue;
    int order = 0;
    for (const DrawList* list : lists) queue.AddList(*list, Mat4(1), order++);
    return queue;
}

std::vector<uint8_t> Marks(std::span<const uint8_t> marks) {
    return {marks.begin(), marks.end()};
}

TEST(OverlayHistory, MarksTheTrianglesDrawnAsInTheLastFrame) {
    Texture picture(4, 4);
    DrawList list = Squares(4, &picture);
    OverlayHistory history;
    const DrawQueue queue = QueueOf({&list});
    EXPECT_EQ(Marks(history.Take(queue, {})), std::vector<uint8_t>(8, 0));
    EXPECT_EQ(Marks(history.Take(queue, {})), std::vector<uint8_t>(8, 1));
    EXPECT_EQ(history.Boxes()[2], (Rect{20, 0, 10, 10}));

    struct Case {
        const char* change;
        std::vector<uint8_t> same;
    };
    const Material unchanging = [] {
        Material material("Canvas");
        material.blend = Material::Blend::Alpha;
        material.unchanging = true;
        return material;
    }();
    Material changing("Canvas");
    changing.blend = Material::Blend::Alpha;
    for (const Case& c : {
             Case{"a corner of the second square moves", {1, 1, 0, 1, 1, 1, 1, 1}},
             Case{"a colour of the last square fades", {1, 1, 1, 1, 1, 1, 0, 1}},
             Case{"the picture is edited", {0, 0, 0, 0, 0, 0, 0, 0}},
             Case{"the third square is drawn without the picture", {1, 1, 1, 1, 0, 0, 1, 1}},
             Case{"a square is added at the end", {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
             Case{"the first square is taken away", {0, 0, 0, 0, 0, 0}},
             Case{"the batch is clipped", {0, 0, 0, 0, 0, 0, 0, 0}},
             Case{"a material that never changes", {0, 0, 0, 0, 0, 0, 0, 0}},
             Case{"a material that may change", {}},
         }) {
        SCOPED_TRACE(c.change);
        history.Take(queue, {});
        DrawList changed = Squares(4, &picture);
        const std::string change = c.change;
        if (change.starts_with("a corner")) changed.vertices[5].position.x += 0.25f;
        if (change.starts_with("a colour")) changed.vertices[13].color.a = 200;
        if (change.starts_with("the picture")) picture.Changed();
        if (change.starts_with("the third")) changed.batches[0].untextured = {{12, 6}};
        if (change.starts_with("a square is added")) changed = Squares(5, &picture);
        if (change.starts_with("the first")) {
            changed = Squares(3, &picture);
            for (DrawVertex& vertex : changed.vertices) vertex.position.x += 20;
        }
        if (change.starts_with("the batch")) changed.batches[0].scissor = Rect{0, 0, 50, 50};
        if (change.starts_with("a material that never")) changed.batches[0].material = &unchanging;
        if (change.starts_with("a material that may")) changed.batches[0].material = &changing;
        EXPECT_EQ(Marks(history.Take(QueueOf({&changed}), {})), c.same);
    }
    // Batches drawn already are passed over.
    DrawList two = Squares(2, &picture, 50);
    const DrawQueue both = QueueOf({&list, &two});
    history.Take(both, {});
    const DrawBatch* drawn[] = {&list.batches[0]};
    EXPECT_EQ(Marks(history.Take(both, drawn)), std::vector<uint8_t>(4, 0));
    EXPECT_EQ(Marks(history.Take(both, drawn)), std::vector<uint8_t>(4, 1));
}

TEST(ChooseFirst, LeavesForLaterWhatALaterOneWouldHaveCovered) {
    const Vec2 screen(200, 100);
    // Three boxes: 0 and 1 overlap, 2 is apart, 3 overlaps 2.
    const std::vector<Rect> boxes{
        {0, 0, 30, 30}, {20, 20, 30, 30}, {100, 50, 20, 20}, {110, 60, 30, 30}};
    struct Case {
        std::vector<uint8_t> allowed;
        std::vector<uint8_t> first;
    };
    for (const Case& c : {
             Case{{1, 1, 1, 1}, {1, 1, 1, 1}},
             // A changing one under a steady one keeps the steady one from going first.
             Case{{0, 1, 1, 1}, {0, 0, 1, 1}},
             // Over one that goes first, a changing one changes nothing.
             Case{{1, 0, 1, 0}, {1, 0, 1, 0}},
             // And one left for later holds back those over it in turn.
             Case{{1, 1, 0, 1}, {1, 1, 0, 0}},
         }) {
        EXPECT_EQ(ChooseFirst(c.allowed, boxes, screen), c.first);
    }
}

TEST(SplitOverlays, PartsTheTrianglesKeepingTheirOrderAndTheirWayOfDrawing) {
    Texture picture(4, 4);
    DrawList list = Squares(3, &picture);
    // The middle square is drawn without the picture.
    list.batches[0].untextured = {{6, 6}};
    DrawList other = Squares(1, nullptr, 40);
    const DrawQueue queue = QueueOf({&list, &other});
    const std::vector<uint8_t> first{1, 0, 1, 0, 0, 0, 0, 1};
    SplitOverlays split(queue, {}, first);
    ASSERT_EQ(split.first.seeThrough.size(), 2u);
    ASSERT_EQ(split.rest.seeThrough.size(), 2u);
    const auto corners = [](const DrawItem& item) {
        std::vector<Vec3> at;
        for (const uint32_t index : item.list->indices) {
            at.push_back(item.list->vertices[index].position);
        }
        return at;
    };
    const auto original = corners(queue.seeThrough[0]);
    const auto pick = [&](std::initializer_list<int> triangles) {
        std::vector<Vec3> at;
        for (const int t : triangles) {
            at.insert(at.end(), original.begin() + t * 3, original.begin() + t * 3 + 3);
        }
        return at;
    };
    EXPECT_EQ(corners(split.first.seeThrough[0]), pick({0, 2}));
    EXPECT_EQ(corners(split.rest.seeThrough[0]), pick({1, 3, 4, 5}));
    // The middle square's triangles stay drawn without the picture, on either side.
    const DrawBatch& firstBatch = split.first.seeThrough[0].list->batches.at(0);
    EXPECT_EQ(firstBatch.untextured, (std::vector<std::pair<uint32_t, uint32_t>>{{3, 3}}));
    const DrawBatch& restBatch = split.rest.seeThrough[0].list->batches.at(0);
    EXPECT_EQ(restBatch.untextured, (std::vector<std::pair<uint32_t, uint32_t>>{{3, 3}}));
    EXPECT_EQ(firstBatch.texture, &picture);
    EXPECT_EQ(split.first.seeThrough[1].list->indices.size(), 3u);
    EXPECT_EQ(split.rest.seeThrough[1].list->indices.size(), 3u);
    // Nothing marked: all of it is the rest's, and the first queue holds no list.
    SplitOverlays none(queue, {}, {});
    EXPECT_TRUE(none.first.seeThrough.empty());
    EXPECT_EQ(corners(none.rest.seeThrough[0]), original);
}

/// The device's blending of a colour with this alpha over a pixel, as the interface blends.
void Over(uint8_t* pixel, const int colour[3], int alpha) {
    for (int c = 0; c < 3; ++c) {
        pixel[c] = static_cast<uint8_t>(
            std::lround((colour[c] * alpha + pixel[c] * (255 - alpha)) / 255.0));
    }
    pixel[3] = static_cast<uint8_t>(std::lround(alpha + pixel[3] * (255 - alpha) / 255.0));
}

TEST(OverlayPicture, BlendsAsTheLayersDrawnOverTheScreenWould) {
    const int width = 37;
    const int height = 9;
    // Layers over a clear picture, kept; and the same layers over a screen.
    std::vector<uint8_t> clear(width * height * 4, 0);
    std::vector<uint8_t> screen(width * height * 4);
    for (size_t i = 0; i < screen.size(); ++i) screen[i] = static_cast<uint8_t>(i * 37 % 256);
    std::vector<uint8_t> drawn = screen;
    struct Layer {
        int left, right, bottom, top;
        int colour[3];
        int alpha;
    };
    for (const Layer& layer :
         {Layer{2, 20, 1, 6, {200, 30, 90}, 128}, Layer{10, 30, 3, 9, {10, 250, 60}, 77},
          Layer{12, 14, 0, 9, {255, 255, 255}, 255}, Layer{33, 34, 4, 5, {0, 0, 0}, 20}}) {
        for (int y = layer.bottom; y < layer.top; ++y) {
            for (int x = layer.left; x < layer.right; ++x) {
                const size_t at = (static_cast<size_t>(y) * width + x) * 4;
                Over(&clear[at], layer.colour, layer.alpha);
                Over(&drawn[at], layer.colour, layer.alpha);
            }
        }
    }
    // Clear, the colours come out weighed by alpha; kept as a picture over the screen.
    OverlayPicture kept(width, height);
    kept.TakeRows(0, 4, std::span(clear).first(4 * width * 4));
    kept.TakeRows(4, height - 4, std::span(clear).subspan(4 * width * 4));
    // Rows from the top down, in two strips.
    std::vector<uint8_t> turned(screen.size());
    const size_t row = width * 4;
    for (int y = 0; y < height; ++y) {
        std::copy_n(&screen[(height - 1 - y) * row], row, &turned[y * row]);
    }
    kept.BlendOver(0, std::span(turned).first(5 * row));
    kept.BlendOver(5, std::span(turned).subspan(5 * row));
    int worst = 0;
    for (int y = 0; y < height; ++y) {
        for (size_t i = 0; i < row; ++i) {
            const int got = turned[y * row + i];
            const int want = drawn[(height - 1 - y) * row + i];
            const int under = screen[(height - 1 - y) * row + i];
            // Where nothing is drawn, the screen is left as it is, to the bit.
            if (clear[(height - 1 - y) * row + i / 4 * 4 + 3] == 0 && want == under) {
                ASSERT_EQ(got, under) << "at " << i / 4 << ", " << y;
            }
            worst = std::max(worst, std::abs(got - want));
        }
    }
    // Rounded once where the layers were rounded one by one: a level or two apart at most.
    EXPECT_LE(worst, 2);
    EXPECT_LT(kept.Pixels(), static_cast<size_t>(width * height));
}

TEST(OverlayPicture, BlendsEachPixelByItsOwnAlphaToTheLevel) {
    // Every alpha, in runs long and short, with gaps, so that pixels come four at a time and one
    // by one; each channel the kept one plus what is under it weighed by the kept alpha's clear.
    const int width = 301;
    std::vector<uint8_t> clear(width * 4, 0);
    for (int x = 0; x < width; ++x) {
        if (x % 67 > 60) continue;
        const int alpha = (x * 7) % 256;
        for (int c = 0; c < 3; ++c) clear[x * 4 + c] = static_cast<uint8_t>(alpha * (c + 1) / 4);
        clear[x * 4 + 3] = static_cast<uint8_t>(alpha);
    }
    clear[5 * 4] = 255;  // a colour brighter than its alpha, as rounding may leave
    OverlayPicture kept(width, 1);
    kept.TakeRows(0, 1, clear);
    for (int shift : {0, 3, 11}) {
        std::vector<uint8_t> row(width * 4);
        for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<uint8_t>(i * 29 + shift);
        const std::vector<uint8_t> under = row;
        kept.BlendOver(0, row);
        for (int x = 0; x < width; ++x) {
            const int weight = 255 - clear[x * 4 + 3];
            for (int c = 0; c < 4; ++c) {
                const long want = std::min(
                    clear[x * 4 + c] + std::lround(under[x * 4 + c] * weight / 255.0), 255L);
                ASSERT_EQ(row[x * 4 + c], want) << "pixel " << x << ", channel " << c;
            }
        }
    }
}

TEST(Texture, EachEditGivesANewRevision) {
    Texture picture(4, 4);
    Texture other(4, 4);
    EXPECT_NE(picture.revision, other.revision);
    uint64_t last = picture.revision;
    picture.Changed();
    EXPECT_NE(picture.revision, last);
    last = picture.revision;
    const std::vector<uint8_t> block(4 * 4, 9);
    picture.Paste(1, 1, 2, 2, block);
    EXPECT_NE(picture.revision, last);
}

}  // namespace
}  // namespace kerfu
