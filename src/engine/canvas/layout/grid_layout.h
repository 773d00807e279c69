#pragma once

#include "engine/canvas/layout/layout_driver.h"

namespace kerfu {

/// Gives its children cells of one size, row by row, with the whole block centred.
class GridLayout : public LayoutDriver {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void Declare(Fields<GridLayout>& type);

    /// Columns and rows for the children there are now.
    Vec2 Counts() const;
    /// The padding of both sides together.
    Vec2 TotalPadding() const { return {padding.x + padding.z, padding.y + padding.w}; }

    Vec2 cellSize{100};
    Vec2 spacing;
    /// Left, bottom, right, top.
    Vec4 padding;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    /// Makes its own rectangle just as high as its rows.
    bool fit = false;

protected:
    void Arrange() override;
};

}  // namespace kerfu
