#pragma once

#include <optional>

#include "engine/canvas/drawing/ui_mesh.h"
#include "engine/render/draw_list.h"

namespace kerfu {

class SceneObject;

/// Walks a canvas and gathers its meshes into as few draw calls as their order allows.
class CanvasPainter {
public:
    /// What an object hands down to its children.
    struct State {
        /// From the object being drawn to the canvas.
        Mat4 transform;
        float alpha = 1;
        float saturation = 1;
        std::optional<Rect> clip;
    };

    explicit CanvasPainter(DrawList& list) : list(list) {}

    /// Replaces the list's contents with `canvas` and all below it.
    void Paint(SceneObject& canvas);

    /// A mesh without a texture is drawn in its vertex colours and joins any batch. A soft one
    /// (see DrawBatch::soft) is marked so if nothing sharp drawn before it overlaps it.
    void Add(const UIMesh& mesh, Texture* texture = nullptr, bool soft = false);
    /// The same, shifted and in one colour.
    void AddSilhouette(const UIMesh& mesh, Texture* texture, Color color, Vec2 offset);
    void ClipTo(const Rect& area);

    State state;

private:
    void PaintObject(SceneObject& object);
    DrawBatch& BatchFor(Texture* texture, const Material* material, bool soft);
    Color32 Tinted(Color32 color) const;

    DrawList& list;
    /// The box of each mesh so far that isn't soft, in the list's space.
    std::vector<Rect> sharpBoxes;
};

}  // namespace kerfu
