#pragma once

#include <span>

#include "ui/graphics/shape_graphic.h"

namespace kerfu {

/// A rectangle with a radius for each corner: bottom left, top left, top right, bottom right. Its
/// border size is in canvas units.
class UIRoundedRect : public ShapeGraphic {
public:
    static void Declare(Fields<UIRoundedRect>& type);

    Vec4 CornerRadii() const { return radii; }
    /// Sets as many corners as are given, each limited to half the shorter side.
    void SetCornerRadii(std::span<const float> newRadii);
    /// Segments of each corner.
    void SetCornerResolution(int segments) { Change(cornerResolution, segments); }

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    float Limited(float radius) const;
    Vec2 UvAt(Vec2 position) const;
    void DrawCorner(UIMesh& mesh, int index, float radius) const;
    /// From the rectangle's bottom left corner.
    void DrawFill(UIMesh& mesh, Vec2 from, Vec2 to) const;

    Vec4 radii;
    int cornerResolution = 8;
};

}  // namespace kerfu
