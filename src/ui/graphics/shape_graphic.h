#pragma once

#include <array>

#include "engine/canvas/graphic.h"

namespace kerfu {

/// What the circle and the rounded rectangle share: filled or a border, plain or textured.
class ShapeGraphic : public Graphic {
public:
    enum class ShapeFillMode { Simple, Border };

    static void Declare(Fields<ShapeGraphic>& type);

    void SetShapeFillMode(ShapeFillMode mode) { Change(shapeFillMode, mode); }
    void SetBorderSize(float size) { Change(borderSize, size); }
    void SetTexture(std::shared_ptr<Texture> newTexture) { Change(texture, newTexture); }
    Texture* MainTexture() const override { return texture.get(); }

protected:
    bool IsBorder() const { return shapeFillMode == ShapeFillMode::Border; }
    /// Adds a vertex that lies at `inDisc` of a unit disc, so that the shader can smooth the rim.
    void AddPoint(UIMesh& mesh, Vec2 position, Vec2 uv, Vec2 inDisc, const EdgeStyle& edge) const;
    /// For arcs of that radius, cut into pieces of `stepDegrees`, and a border of that width.
    EdgeStyle EdgeOfArc(float radius, float stepDegrees, float border) const;
    /// Joins the last three or four vertices.
    static void CloseFace(UIMesh& mesh, uint32_t corners);

    float borderSize = 0.5f;

private:
    ShapeFillMode shapeFillMode = ShapeFillMode::Simple;
    std::shared_ptr<Texture> texture;
};

}  // namespace kerfu
