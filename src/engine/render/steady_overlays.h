#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/draw_queue.h"

namespace kerfu {

class Material;
class Texture;

/// The overlays' triangles in the order they are drawn, as they were last frame, so that a frame
/// can tell which of them it draws the same again: the interface's frames, buttons and pills
/// about the numbers and pictures that change. Only batches drawn in the sprites' own way, or
/// with a blending material that is never changed, are counted; from the first with another
/// material on, none. Batches drawn already are passed over.
class OverlayHistory {
public:
    /// Takes this frame's overlays in place of the last frame's, and gives for each triangle
    /// counted, in order, whether it is the same as the last frame's at the same place: the same
    /// corners, colours and texture coordinates, drawn with the same material and picture
    /// unedited, the same clip and the same transform.
    std::span<const uint8_t> Take(const DrawQueue& overlays,
                                  std::span<const DrawBatch* const> drawnAlready);

    /// The box on the screen of each triangle of the last Take.
    std::span<const Rect> Boxes() const { return boxes; }

private:
    /// What a run of triangles is drawn with.
    struct Run {
        const Material* material = nullptr;
        /// Null where drawn without one.
        const Texture* texture = nullptr;
        uint64_t revision = 0;
        std::optional<Rect> scissor;
        Mat4 transform{1};
        /// Triangles in the run.
        size_t triangles = 0;

        bool SameState(const Run& other) const {
            return material == other.material && texture == other.texture &&
                   revision == other.revision && scissor == other.scissor &&
                   transform == other.transform;
        }
    };

    std::vector<Run> runs;
    std::vector<DrawVertex> corners;
    std::vector<Run> lastRuns;
    std::vector<DrawVertex> lastCorners;
    std::vector<Rect> boxes;
    std::vector<uint8_t> same;
};

/// Of triangles in drawing order, those that may be drawn first, before all the others, and
/// look as before: those that `allowed` marks and that no triangle left for later and drawn
/// before them overlaps on the screen (of this size, counted in cells of a few pixels).
std::vector<uint8_t> ChooseFirst(std::span<const uint8_t> allowed, std::span<const Rect> boxes,
                                 Vec2 screen);

/// The overlays' batches, but for those drawn already, as two queues: the triangles that `first`
/// marks (counted as OverlayHistory counts them), and the rest, each in their order.
struct SplitOverlays {
    SplitOverlays(const DrawQueue& overlays, std::span<const DrawBatch* const> drawnAlready,
                  std::span<const uint8_t> first);
    SplitOverlays(const SplitOverlays&) = delete;
    SplitOverlays& operator=(const SplitOverlays&) = delete;

    std::deque<DrawList> lists;
    DrawQueue first;
    DrawQueue rest;
};

/// What was drawn over a clear screen, kept in memory row by row as the runs of pixels that it
/// covers, and blended over rows of the screen as the device would have drawn it over them: the
/// colours are the drawing's weighed by its own alpha, as blending over a clear picture leaves
/// them, so each pixel is `kept + under * (1 - kept alpha)`.
class OverlayPicture {
public:
    OverlayPicture(int width, int height);

    /// Takes `count` rows, blue first, from the bottom up, whose lowest is `bottom` from the
    /// screen's bottom.
    void TakeRows(int bottom, int count, std::span<const uint8_t> rows);

    /// Blends the kept pixels over rows of the screen, blue first, from its top down, whose
    /// first is `top` from the screen's top.
    void BlendOver(int top, std::span<uint8_t> rows) const;

    /// Pixels kept.
    size_t Pixels() const { return pixels.size() / 4; }

    const int width;
    const int height;

private:
    struct Span {
        uint16_t from;
        uint16_t to;
        /// Where its pixels start in `pixels`, in pixels.
        uint32_t at;
    };
    /// Each row's spans, rows from the screen's top.
    std::vector<std::vector<Span>> rowSpans;
    std::vector<uint8_t> pixels;
};

}  // namespace kerfu
