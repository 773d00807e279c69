/*
 * Finds the overlay triangles that are drawn the same as last frame, chooses which of them can go
 * ahead of the others, splits the overlays accordingly, and blends a stored picture over rows of
 * the screen. Take and Boxes() give one entry for each counted triangle, the form in which
 * ChooseFirst takes its input and SplitOverlays its marks. Both walks over the overlays go through
 * ForEachRun, so the marks fit only when the same overlays and the same batches drawn already are
 * passed to each. OverlayPicture stands apart and works on finished pixels.
 */
#include "engine/render/steady_overlays.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/material.h"
#include "engine/render/texture.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kerfu {

namespace {

/// A channel under a kept pixel, weighed by what the kept pixel leaves clear (`clear` of 255),
/// rounded to the nearest, plus the kept channel, at most 255.
uint8_t Blended(unsigned kept, unsigned under, unsigned clear) {
    // Divides by 255 without a division. For under 200 and clear 128, x is 25,728, its high byte
    // 100, and 25,828 >> 8 gives 100, as 25,600 / 255 = 100.4 rounds to. With clear 255 the pixel
    // under comes back unchanged.
    const unsigned x = under * clear + 128;
    return static_cast<uint8_t>(std::min(kept + ((x + (x >> 8)) >> 8), 255u));
}

/// `Blended` over `count` pixels, blue first, four channels each.
void BlendPixels(const uint8_t* kept, uint8_t* to, int count) {
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, two to a register of 16-bit lanes: the products and their rounding
    // stay under 65,536, so the lanes give the same bytes as one pixel at a time.
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const auto weigh = [&](__m128i under, __m128i over) {
        // Each pixel's alpha across its four lanes.
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(over, 0xFF), 0xFF);
        // The largest value here is 255 * 255 + 128 = 65,153, and 65,407 once its high byte is
        // added. That is beyond a signed lane, so the shifts have to be the logical ones.
        const __m128i x = _mm_add_epi16(_mm_mullo_epi16(under, _mm_sub_epi16(full, alpha)), half);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kept + 4 * i));
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + 4 * i));
        const __m128i low = weigh(_mm_unpacklo_epi8(under, zero), _mm_unpacklo_epi8(over, zero));
        const __m128i high = weigh(_mm_unpackhi_epi8(under, zero), _mm_unpackhi_epi8(over, zero));
        // The saturating add does the work of the min with 255 in Blended.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4 * i),
                         _mm_adds_epu8(over, _mm_packus_epi16(low, high)));
    }
#endif
    // Finishes the last pixels, up to three after the wide loop, or does them all where SSE2 is
    // missing.
    for (; i < count; ++i) {
        const unsigned clear = 255u - kept[4 * i + 3];
        for (int c = 0; c < 4; ++c) to[4 * i + c] = Blended(kept[4 * i + c], to[4 * i + c], clear);
    }
}

/// Whether a batch's triangles may be kept: blended, and drawn the same from the same corners.
bool MayBeKept(const DrawBatch& batch) {
    return !batch.material ||
           (batch.material->unchanging && batch.material->blend != Material::Blend::Opaque);
}

/// Calls `visit(item, batch, first, end, texture, counted)` for each run of a batch's indices
/// that the painter draws in one call, in its order, but for the batches drawn already; with
/// the texture it draws them with, and whether they come before the first batch that may not
/// be kept.
template <class Visit>
void ForEachRun(const DrawQueue& overlays, std::span<const DrawBatch* const> drawnAlready,
                Visit&& visit) {
    // Once false it stays false through the remaining batches and lists, so the counted triangles
    // form an unbroken beginning of the drawing order and a plain index can number them.
    bool counted = true;
    for (const DrawItem& item : overlays.seeThrough) {
        if (!item.list) continue;
        for (const DrawBatch& batch : item.list->batches) {
            // The search needs `drawnAlready` sorted by address. Skipping comes before the test
            // below, so a batch passed over does not end the counting, whatever its material.
            if (batch.indexCount == 0 || std::ranges::binary_search(drawnAlready, &batch)) {
                continue;
            }
            counted = counted && MayBeKept(batch);
            batch.ForEachRun([&](uint32_t first, uint32_t end, const Texture* texture) {
                visit(item, batch, first, end, texture, counted);
            });
        }
    }
}

}  // namespace

std::span<const uint8_t> OverlayHistory::Take(const DrawQueue& overlays,
                                              std::span<const DrawBatch* const> drawnAlready) {
    // Last frame's data moves aside by swapping, which also lets the vectors reuse their storage.
    // It has to happen before the clearing.
    std::swap(runs, lastRuns);
    std::swap(corners, lastCorners);
    runs.clear();
    corners.clear();
    boxes.clear();
    ForEachRun(overlays, drawnAlready,
               [&](const DrawItem& item, const DrawBatch& batch, uint32_t first, uint32_t end,
                   const Texture* texture, bool counted) {
                   if (!counted || first == end) return;
                   const DrawList& list = *item.list;
                   const Run run{.material = batch.material,
                                 .texture = texture,
                                 .revision = texture ? texture->revision : 0,
                                 .scissor = batch.scissor,
                                 .transform = item.transform,
                                 .triangles = (end - first) / 3};
                   // Corners are stored with the indices resolved, three for each triangle, so a
                   // list whose vertices are merely numbered differently still compares equal.
                   // `boxes` grows by one in step with them.
                   for (uint32_t i = first; i < first + run.triangles * 3; i += 3) {
                       Vec2 low(INFINITY);
                       Vec2 high(-INFINITY);
                       for (uint32_t corner = i; corner < i + 3; ++corner) {
                           const DrawVertex& vertex = list.vertices[list.indices[corner]];
                           corners.push_back(vertex);
                           const Vec2 at(item.transform * Vec4(vertex.position, 1));
                           low = glm::min(low, at);
                           high = glm::max(high, at);
                       }
                       boxes.push_back(Rect::FromCorners(low, high));
                   }
                   // Neighbours with the same state are joined, so the comparison does not depend
                   // on how the triangles were divided into batches.
                   if (!runs.empty() && runs.back().SameState(run)) {
                       runs.back().triangles += run.triangles;
                   } else {
                       runs.push_back(run);
                   }
               });

    // Everything counts as changed until proven the same. On the first Take there are no last
    // runs, so all flags stay 0.
    same.assign(boxes.size(), 0);
    // Runs are compared where both frames have them; a triangle inserted shifts the rest.
    size_t at = 0;
    // `at` and `lastAt` are triangle indices: the next to compare, and the first of `*last`. With
    // a run of 4 now against runs of 2 and 3 last frame, the first step compares 2 triangles,
    // `last` moves on with `lastAt` at 2, and the second step compares the other 2.
    size_t lastAt = 0;
    auto last = lastRuns.begin();
    for (const Run& run : runs) {
        for (size_t left = run.triangles; left > 0;) {
            while (last != lastRuns.end() && lastAt + last->triangles <= at) {
                lastAt += last->triangles;
                ++last;
            }
            // This frame has more triangles than the last; the extra ones keep their 0.
            if (last == lastRuns.end()) return same;
            const size_t both = std::min(left, lastAt + last->triangles - at);
            if (run.SameState(*last)) {
                for (size_t i = at; i < at + both; ++i) {
                    // Comparing bytes is stricter than comparing values: a coordinate that goes
                    // from 0 to -0 counts as changed.
                    same[i] = std::memcmp(&corners[i * 3], &lastCorners[i * 3],
                                          3 * sizeof(DrawVertex)) == 0;
                }
            }
            at += both;
            left -= both;
        }
    }
    // The span looks into a member, so the next Take overwrites what it shows.
    return same;
}

std::vector<uint8_t> ChooseFirst(std::span<const uint8_t> allowed, std::span<const Rect> boxes,
                                 Vec2 screen) {
    constexpr float CELL = 16;
    // The extra cell takes in a box that ends right on the edge: a width of 1280 gives 81 columns,
    // and x = 1280 falls in column 80.
    const int across = static_cast<int>(std::ceil(screen.x / CELL)) + 1;
    const int up = static_cast<int>(std::ceil(screen.y / CELL)) + 1;
    // Marks the cells touched by triangles left for later so far.
    std::vector<uint8_t> later(static_cast<size_t>(across) * up, 0);
    std::vector<uint8_t> first(allowed.size(), 0);
    for (size_t i = 0; i < allowed.size(); ++i) {
        const Rect& box = boxes[i];
        // Boxes off the screen are pushed into the border cells. Boxes that overlap still share a
        // cell after this, so clamping can hold a triangle back needlessly but cannot let one
        // through wrongly.
        const int left = std::clamp(static_cast<int>(std::floor(box.x / CELL)), 0, across - 1);
        const int right =
            std::clamp(static_cast<int>(std::floor((box.x + box.width) / CELL)), 0, across - 1);
        const int bottom = std::clamp(static_cast<int>(std::floor(box.y / CELL)), 0, up - 1);
        const int top =
            std::clamp(static_cast<int>(std::floor((box.y + box.height) / CELL)), 0, up - 1);
        bool free = allowed[i] != 0;
        for (int y = bottom; free && y <= top; ++y) {
            for (int x = left; free && x <= right; ++x) free = !later[y * across + x];
        }
        first[i] = free;
        // A triangle held back blocks its own cells too, even if it was allowed. If 1 is not
        // allowed, 2 overlaps 1 and 3 overlaps just 2, then both 2 and 3 wait; otherwise 3 would
        // be drawn beneath 2's place in the order.
        if (free) continue;
        for (int y = bottom; y <= top; ++y) {
            std::fill_n(later.begin() + y * across + left, right - left + 1, 1);
        }
    }
    return first;
}

SplitOverlays::SplitOverlays(const DrawQueue& overlays,
                             std::span<const DrawBatch* const> drawnAlready,
                             std::span<const uint8_t> firstOnes) {
    // Each list's two copies, the first ones' and the rest's, made when it is first reached.
    const DrawItem* current = nullptr;
    std::vector<const DrawItem*> items;
    DrawList* sides[2] = {nullptr, nullptr};
    const DrawBatch* batches[2] = {nullptr, nullptr};
    // Advances on counted triangles alone, to stay in step with the entries of `firstOnes`.
    size_t triangle = 0;
    ForEachRun(overlays, drawnAlready,
               [&](const DrawItem& item, const DrawBatch& batch, uint32_t from, uint32_t end,
                   const Texture* texture, bool counted) {
                   if (&item != current) {
                       current = &item;
                       items.push_back(&item);
                       for (int side = 0; side < 2; ++side) {
                           // `lists` is a deque, so adding the second side's list leaves the
                           // pointer to the first one valid.
                           sides[side] = &lists.emplace_back();
                           // Both sides get the full vertices, so indices can be copied over
                           // without renumbering.
                           sides[side]->vertices = item.list->vertices;
                           batches[side] = nullptr;
                       }
                   }
                   for (uint32_t i = from; i < end; i += 3) {
                       // Triangles that are not counted, or lie beyond the marks, go to the rest.
                       const bool isFirst =
                           counted && triangle < firstOnes.size() && firstOnes[triangle];
                       if (counted) ++triangle;
                       const int side = isFirst ? 0 : 1;
                       DrawList& list = *sides[side];
                       // A side gets its copy of a batch with the first triangle that falls to it,
                       // so neither side holds batches without triangles.
                       if (batches[side] != &batch) {
                           batches[side] = &batch;
                           DrawBatch& copy = list.batches.emplace_back(batch);
                           // The range restarts in this side's own indices, and the untextured
                           // ranges are dropped because they refer to the old positions.
                           copy.firstIndex = static_cast<uint32_t>(list.indices.size());
                           copy.indexCount = 0;
                           copy.untextured.clear();
                       }
                       DrawBatch& copy = list.batches.back();
                       // The batch has a texture but this run is drawn without it, so the triangle
                       // is recorded again as untextured at its new position.
                       if (!texture && copy.texture) {
                           copy.AddUntextured(static_cast<uint32_t>(list.indices.size()), 3);
                       }
                       list.indices.insert(list.indices.end(), item.list->indices.begin() + i,
                                           item.list->indices.begin() + i + 3);
                       copy.indexCount += 3;
                   }
               });
    // Lists without triangles are left out of the queues.
    auto list = lists.begin();
    // Lists were added in pairs, the first ones' before the rest's, in the order of `items`, so
    // two are taken for each item.
    for (const DrawItem* item : items) {
        first.AddList(*list++, item->transform, item->order);
        rest.AddList(*list++, item->transform, item->order);
    }
}

OverlayPicture::OverlayPicture(int width, int height)
    : width(width), height(height), rowSpans(height) {}

void OverlayPicture::TakeRows(int bottom, int count, std::span<const uint8_t> rows) {
    // A few clear pixels cost less blended over than a span of their own.
    constexpr int GAP = 8;
    const size_t rowBytes = 4 * static_cast<size_t>(width);
    for (int row = 0; row < count; ++row) {
        const uint32_t* from = reinterpret_cast<const uint32_t*>(rows.data() + row * rowBytes);
        // Turns rows counted from the bottom into rows from the top: at height 720, `bottom` 0 and
        // row 0 give index 719. `bottom + count` must not exceed the height.
        std::vector<Span>& spans = rowSpans[height - 1 - (bottom + row)];
        spans.clear();
        for (int x = 0; x < width;) {
            // A pixel is skipped only when all four channels are 0; colour with zero alpha still
            // adds to what is under it.
            if (from[x] == 0) {
                ++x;
                continue;
            }
            int last = x;
            // Bridges up to seven clear pixels. With pixel 0 covered, a covered pixel 8 joins its
            // span, while pixel 9 starts a new one. Clear pixels at the end are left out, as
            // `last` stays on the last covered one.
            for (int at = x + 1; at < width && at - last <= GAP; ++at) {
                if (from[at] != 0) last = at;
            }
            const int end = last + 1;
            // The start in `pixels` is read before the insertion below moves the end. The 16-bit
            // ends limit the width to 65,535.
            spans.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(end),
                             static_cast<uint32_t>(pixels.size() / 4)});
            const auto* bytes = reinterpret_cast<const uint8_t*>(from + x);
            pixels.insert(pixels.end(), bytes, bytes + 4 * (end - x));
            x = end;
        }
    }
}

void OverlayPicture::BlendOver(int top, std::span<uint8_t> rows) const {
    const size_t rowBytes = 4 * static_cast<size_t>(width);
    const int count = static_cast<int>(rows.size() / rowBytes);
    // Rows below the picture's last are left as they are, and so is an incomplete row at the end
    // of `rows`.
    for (int row = 0; row < count && top + row < height; ++row) {
        uint8_t* under = rows.data() + row * rowBytes;
        for (const Span& span : rowSpans[top + row]) {
            BlendPixels(pixels.data() + 4 * static_cast<size_t>(span.at),
                        under + 4 * static_cast<size_t>(span.from), span.to - span.from);
        }
    }
}

}  // namespace kerfu
