/*
 * Turns a tree of canvas objects into one list of vertices, indices and batches. PaintObject goes
 * down the tree, elements change the shared `state` in Prepare and add meshes in Draw, and Add
 * applies that state to each vertex. Meshes stay in the order they were added, parents before
 * children, so later ones cover earlier ones.
 */
#include "engine/canvas/drawing/canvas_painter.h"

#include "engine/canvas/ui_element.h"
#include "engine/math/bounds.h"
#include "engine/render/material.h"

namespace kerfu {
namespace {

// The weights add up to 1, so white and greys look the same at any saturation.
const Vec3 LUMINANCE(0.3f, 0.59f, 0.11f);

// Batches compare materials by address, so all edged meshes must share this one object to be
// joined.
const Material& EdgeMaterial() {
    static const Material MATERIAL = [] {
        Material material("Canvas");
        material.blend = Material::Blend::Alpha;
        material.twoSided = true;
        material.fog = false;
        material.unchanging = true;
        return material;
    }();
    return MATERIAL;
}

/// Plain pictures and full-screen veils skip the edge shader, which costs twice as much a pixel.
bool HasEdges(const UIMesh& mesh) {
    return mesh.vertices.front().uv1 != Vec4(0);
}

/// Square pixels, on an overlay, that a shape's box must cover for its batch to draw it without
/// the texture, in a call of its own. A call costs about as much as the look-ups of this many:
/// on software GL a run's interface at this size took 8 calls more than at 256 x 256 and drew
/// a frame 0.5 to 0.9 ms cheaper.
constexpr float LEAST_UNTEXTURED_AREA = 64 * 64;

Rect BoxOf(std::span<const DrawVertex> vertices) {
    Bounds box;
    for (const DrawVertex& vertex : vertices) box.Include(vertex.position);
    return Rect::FromCorners(box.min, box.max);
}

}  // namespace

void CanvasPainter::Paint(SceneObject& canvas) {
    list.Clear();
    sharpBoxes.clear();
    state = {};
    PaintObject(canvas);
}

// All elements prepare before the first one draws, since what any of them does to the state holds
// for the whole object and its children. With no alpha left, the whole branch is skipped. `state`
// comes back as the last child left it, so the loop restores it before each child.
void CanvasPainter::PaintObject(SceneObject& object) {
    const std::vector<UIElement*> elements = object.GetAll<UIElement>();
    for (UIElement* element : elements) {
        if (element->IsActiveAndEnabled()) element->Prepare(*this);
    }
    if (state.alpha <= 0) return;
    for (UIElement* element : elements) {
        if (element->IsActiveAndEnabled()) element->Draw(*this);
    }
    const State own = state;
    for (SceneObject* child : object.Children()) {
        // A child squashed flat, as things grow in from nothing, shows nothing and costs draws.
        const Vec3 scale = child->LocalScale();
        if (!child->IsActive() || scale.x == 0 || scale.y == 0) continue;
        state = own;
        state.transform *= ComposeMatrix(child->LocalPosition(), child->LocalRotation(), scale);
        PaintObject(*child);
    }
}

// Only two opposite corners are transformed, so the area must not be turned other than by quarter
// turns; the min and max below allow for mirroring.
void CanvasPainter::ClipTo(const Rect& area) {
    const Vec2 a = MultiplyPoint(state.transform, {area.Min(), 0});
    const Vec2 b = MultiplyPoint(state.transform, {area.Max(), 0});
    Vec2 min = glm::min(a, b);
    Vec2 max = glm::max(a, b);
    if (state.clip) {
        min = glm::max(min, state.clip->Min());
        max = glm::min(max, state.clip->Max());
    }
    // Areas that don't meet give an empty clip rather than a negative one: 0 to 100 inside 150 to
    // 200 becomes 150 to 150.
    state.clip = Rect::FromCorners(min, glm::max(min, max));
}

// Only the last batch can be joined, as an earlier one would change the drawing order. A plain
// box, picture A and another box share a batch, which takes on A's texture; picture B then starts
// a new one. Call this before adding the mesh's indices, because a new batch starts at the current
// end of the list.
DrawBatch& CanvasPainter::BatchFor(Texture* texture, const Material* material, bool soft) {
    if (!list.batches.empty()) {
        DrawBatch& last = list.batches.back();
        const bool eitherIgnoresTexture = material && (!texture || !last.texture);
        if (last.material == material && last.scissor == state.clip && last.soft == soft &&
            (last.texture == texture || eitherIgnoresTexture)) {
            if (texture) last.texture = texture;
            return last;
        }
    }
    DrawBatch& batch = list.batches.emplace_back(
        DrawBatch{static_cast<uint32_t>(list.indices.size()), 0, texture, material, state.clip});
    batch.soft = soft;
    return batch;
}

Color32 CanvasPainter::Tinted(Color32 color) const {
    if (state.alpha == 1 && state.saturation == 1) return color;
    const Color full = ToColor(color);
    const Vec3 rgb = glm::mix(Vec3(glm::dot(full.Rgb(), LUMINANCE)), full.Rgb(), state.saturation);
    return ToColor32({rgb.r, rgb.g, rgb.b, full.a * state.alpha});
}

void CanvasPainter::Add(const UIMesh& mesh, Texture* texture, bool soft) {
    if (mesh.indices.empty()) return;
    const auto first = static_cast<uint32_t>(list.vertices.size());
    for (const UIVertex& vertex : mesh.vertices) {
        list.vertices.push_back({MultiplyPoint(state.transform, vertex.position),
                                 Tinted(vertex.color), vertex.uv0, vertex.uv1});
    }
    const Rect box = BoxOf(std::span(list.vertices).subspan(first));
    // A soft mesh over something sharp counts as sharp itself, and so blocks later soft ones that
    // overlap it.
    soft = soft && std::ranges::none_of(sharpBoxes, [&](const Rect& b) { return b.Overlaps(box); });
    if (!soft) sharpBoxes.push_back(box);
    DrawBatch& batch = BatchFor(texture, HasEdges(mesh) ? &EdgeMaterial() : nullptr, soft);
    const auto firstIndex = static_cast<uint32_t>(list.indices.size());
    for (const uint32_t index : mesh.indices) list.indices.push_back(first + index);
    const auto count = static_cast<uint32_t>(mesh.indices.size());
    batch.indexCount += count;
    if (!texture && box.width * box.height >= LEAST_UNTEXTURED_AREA) {
        batch.AddUntextured(firstIndex, count);
    }
}

void CanvasPainter::AddSilhouette(const UIMesh& mesh, Texture* texture, Color color, Vec2 offset) {
    const size_t first = list.vertices.size();
    Add(mesh, texture);
    // With 0 as its fourth component the offset is turned and scaled, but not moved, by the
    // transform.
    const Vec3 shift = state.transform * Vec4(offset, 0, 0);
    for (DrawVertex& vertex : std::span(list.vertices).subspan(first)) {
        vertex.position += shift;
        // The vertex alpha already includes the state's, so fading carries over: 0.5 over a vertex
        // at 0.8 gives 0.4.
        vertex.color = ToColor32(color.WithAlpha(color.a * ToColor(vertex.color).a));
    }
    // Add records no box for an empty mesh, and the last box would then belong to another one.
    if (list.vertices.size() > first) {
        sharpBoxes.back() = BoxOf(std::span(list.vertices).subspan(first));
    }
}

}  // namespace kerfu
