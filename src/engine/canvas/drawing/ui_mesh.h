#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace kerfu {

/// The canvas shader reads the position, the colour, uv0 and uv1; the other streams are for
/// graphics that draw their mesh in several layers.
struct UIVertex {
    Vec3 position;
    Color32 color;
    Vec4 uv0;
    Vec4 uv1;
    Vec4 uv2;
    Vec4 uv3;
    Vec3 normal;
    Vec4 tangent;
};

/// How the canvas shader finds a shape's outline. Depth is a distance field's value, or else runs
/// from 0 on the rim of the unit disc in uv0.zw to 1 at its middle.
struct EdgeStyle {
    enum class Source { Picture, DistanceField, Plain };

    Source source = Source::Picture;
    /// The depth at which the shape begins.
    float level = 0;
    /// In depth, added to the one pixel over which every edge is smoothed.
    float blur = 0;
    /// The depth at which the shape ends again; 0 for a solid one.
    float hole = 0;

    Vec4 Pack() const { return {static_cast<float>(source), level, blur, hole}; }
};

/// A rectangle whose rounded corners are smooth at any scale.
struct RoundedBox {
    Rect area;
    float radius = 0;
    Color top;
    Color bottom;
    /// When above 0, only a frame of this width is drawn.
    float frame = 0;
    float blur = 0;

    /// The corners' radius as drawn: no more than half the shorter side, and enough for the frame
    /// and the blur.
    float Rounding() const;
};

/// The triangles of one graphic, in its object's space.
struct UIMesh {
    void Clear();
    uint32_t Count() const { return static_cast<uint32_t>(vertices.size()); }

    UIVertex& AddVertex(Vec2 position, Color32 color, Vec2 uv);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Vertices run bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& area, Color32 color, const Rect& uv = {0, 0, 1, 1},
                 const EdgeStyle& edge = {});
    /// Joins the last sixteen vertices, added row by row, into nine quads.
    void JoinNineSlices();
    void AddBox(const RoundedBox& box);

    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace kerfu
