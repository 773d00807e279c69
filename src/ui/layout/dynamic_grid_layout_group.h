#pragma once

#include "engine/canvas/layout/grid_layout.h"

namespace kerfu {

/// Sizes a grid's cells to fill its rectangle.
struct GridExpansion {
    /// What decides between fixed rows (when it is wide) and fixed columns.
    enum class OrientationConstraint { None, Rect, Screen };

    static void Declare(Fields<GridExpansion>& type);
    void Expand(GridLayout& grid) const;

    bool forceExpandWidth = false;
    bool forceExpandHeight = false;
    /// Square cells.
    bool equilateralize = false;
    OrientationConstraint orientationConstraint = OrientationConstraint::None;
};

/// A grid whose cells follow its size.
class DynamicGridLayoutGroup : public GridLayout, public GridExpansion {
public:
    static void Declare(Fields<DynamicGridLayoutGroup>& type);

    /// Sizes the cells for `gridCount` columns and rows, however many children there are.
    bool autoResizeCells = false;
    Vec2 gridCount{1};

protected:
    void Arrange() override;
};

/// The same as a companion to a plain `GridLayout` on its object.
class DynamicGridLayoutGroupLegacy : public Component, public GridExpansion {
public:
    static void Declare(Fields<DynamicGridLayoutGroupLegacy>& type);

private:
    void OnUpdate() override;
};

}  // namespace kerfu
