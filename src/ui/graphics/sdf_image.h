#pragma once

#include <array>

#include "engine/canvas/image.h"

namespace kerfu {

/// A sprite whose alpha is a signed distance field: sharp at any size, with an optional outline,
/// shadow and corner gradients. A list of exactly four colours is a gradient: top left, top right,
/// bottom right, bottom left.
class SdfImage : public Image {
public:
    /// Centre, bottom left, top left, top right, bottom right.
    using VertexColors = std::array<Color, 5>;

    static void Declare(Fields<SdfImage>& type);
    static VertexColors AssignColors(const std::vector<Color>& input, Color single);

    bool UsingGradient() const;
    void Draw(CanvasPainter& painter) override;

    /// Above 1 it narrows the smoothed edge.
    float antiAliasScale = 1;
    std::vector<Color> colors;
    /// About the outline's width in canvas units.
    float outlineScale = 0;
    Color outlineColor = Color::Clear();
    std::vector<Color> outlineColors;
    /// In canvas units.
    Vec2 shadowOffset;
    Color shadowColor = Color::Clear();
    std::vector<Color> shadowColors;
    /// The shadow's blur, in units of the field.
    float shadowSpread = 0;

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    bool HasShadow() const;
    void AddEffects(UIMesh& mesh, float diagonal) const;

    /// What the mesh was built for.
    float pixelsPerUnit = 1;
    UIMesh layer;
};

}  // namespace kerfu
