#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace kerfu {

class Material;
class Texture;

/// Shaders see these as aPosition, aColor, aUv0 and aUv1.
struct DrawVertex {
    Vec3 position{0};
    Color32 color{255, 255, 255, 255};
    Vec4 uv0{0};
    Vec4 uv1{0};
};

/// A run of a draw list's indices that shares its state. The pointers must outlive the draw.
struct DrawBatch {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// Bound as _MainTex; null leaves the material's own, or white.
    Texture* texture = nullptr;
    /// Null draws vertex colour times texture, alpha-blended, from both sides.
    const Material* material = nullptr;
    /// Clips to this rectangle of the list's own x and y (its bounding box on the screen).
    std::optional<Rect> scissor;
    /// Runs of the list's indices within the batch, {first, count} in order, whose meshes read
    /// nothing from `texture`. They are drawn without it, so that a shader may leave out the
    /// look-up, which costs much of a pixel on software GL. Small shapes are left in the batch.
    std::vector<std::pair<uint32_t, uint32_t>> untextured;

    /// Marks `count` indices from `first` as reading nothing from the texture, joined to the
    /// last run where they follow it.
    void AddUntextured(uint32_t first, uint32_t count) {
        if (!untextured.empty() && untextured.back().first + untextured.back().second == first) {
            untextured.back().second += count;
        } else {
            untextured.emplace_back(first, count);
        }
    }
    /// Calls `draw(first, end, texture)` for each run of the indices drawn in one call, in order:
    /// with `texture`, or with none for the untextured runs. A run may be empty.
    template <class Draw>
    void ForEachRun(Draw&& draw) const {
        uint32_t next = firstIndex;
        if (texture) {
            for (const auto& [first, count] : untextured) {
                draw(next, first, texture);
                draw(first, first + count, static_cast<Texture*>(nullptr));
                next = first + count;
            }
        }
        draw(next, firstIndex + indexCount, texture);
    }
    /// Smooth all over, as a glow is, and over nothing drawn before it in the list but other soft
    /// batches: where the scene is drawn small and enlarged, soft batches may be drawn into that
    /// picture with the scene, a quarter of the pixels, and the rest of the list over it after.
    bool soft = false;
};

/// Geometry that its maker has batched already; it is drawn in order and streamed anew each time.
struct DrawList {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawBatch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

}  // namespace kerfu
