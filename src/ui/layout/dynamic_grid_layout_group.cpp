/*
 * Computes cell sizes that fill a grid's rectangle and writes them into the grid. Expand does the
 * shared work: it picks the constraint, then the cell size, then squares the cells.
 * DynamicGridLayoutGroup runs it on itself just before arranging, while the legacy companion runs
 * it every frame on the grid beside it and asks for a new layout only after a change.
 */
#include "ui/layout/dynamic_grid_layout_group.h"

#include "engine/scene/fields.h"
#include "engine/window/screen.h"

namespace kerfu {
namespace {

Vec2 CellsFilling(const GridLayout& grid, Vec2 counts) {
    // There is one gap fewer than there are cells, so one spacing is added before dividing. A
    // width of 350 with 20 of padding, a spacing of 10 and 4 columns gives 340 / 4 - 10 = 75, and
    // 4 cells with 3 gaps fill the 330 left.
    const Vec2 room = grid.Area().Size() - grid.TotalPadding() + grid.spacing;
    // The lower bound of 1 keeps an empty grid from dividing by zero.
    return room / glm::max(counts, 1.0f) - grid.spacing;
}

}  // namespace

KERFU_COMPONENT(DynamicGridLayoutGroup);
KERFU_COMPONENT(DynamicGridLayoutGroupLegacy);

void GridExpansion::Declare(Fields<GridExpansion>& type) {
    type.Field("forceExpandWidth", &GridExpansion::forceExpandWidth)
        .Field("forceExpandHeight", &GridExpansion::forceExpandHeight)
        .Field("equilateralize", &GridExpansion::equilateralize)
        .Field("orientationConstraint", &GridExpansion::orientationConstraint);
}

void GridExpansion::Expand(GridLayout& grid) const {
    const bool expands = forceExpandWidth || forceExpandHeight;
    if (expands && orientationConstraint != OrientationConstraint::None) {
        const bool byRect = orientationConstraint == OrientationConstraint::Rect;
        const Vec2 shape = byRect ? grid.Area().Size() : Screen::Size();
        // A square shape falls to fixed columns.
        grid.constraint = shape.x > shape.y ? GridLayout::Constraint::FixedRowCount
                                            : GridLayout::Constraint::FixedColumnCount;
    }
    // The counts are read after the constraint is set, so that they are taken under the new one.
    const Vec2 filling = CellsFilling(grid, grid.Counts());
    if (forceExpandWidth) grid.cellSize.x = filling.x;
    if (forceExpandHeight) grid.cellSize.y = filling.y;
    // The smaller side wins, so squares don't outgrow the size found above: 75 by 60 becomes 60 by
    // 60.
    if (equilateralize) grid.cellSize = Vec2(std::min(grid.cellSize.x, grid.cellSize.y));
}

void DynamicGridLayoutGroup::Declare(Fields<DynamicGridLayoutGroup>& type) {
    type.Extends<GridLayout>()
        .Field("forceExpandWidth", &DynamicGridLayoutGroup::forceExpandWidth)
        .Field("forceExpandHeight", &DynamicGridLayoutGroup::forceExpandHeight)
        .Field("equilateralize", &DynamicGridLayoutGroup::equilateralize)
        .Field("orientationConstraint", &DynamicGridLayoutGroup::orientationConstraint)
        .Field("autoResizeCells", &DynamicGridLayoutGroup::autoResizeCells)
        .Field("gridCount", &DynamicGridLayoutGroup::gridCount);
}

void DynamicGridLayoutGroup::Arrange() {
    Expand(*this);
    // This replaces both sides that Expand has set. Square cells are left alone, as the two sides
    // computed here may differ.
    if (autoResizeCells && !equilateralize) cellSize = CellsFilling(*this, gridCount);
    GridLayout::Arrange();
}

void DynamicGridLayoutGroupLegacy::Declare(Fields<DynamicGridLayoutGroupLegacy>& type) {
    type.Extends<GridExpansion>();
}

void DynamicGridLayoutGroupLegacy::OnUpdate() {
    auto* grid = Object()->Get<GridLayout>();
    if (!grid) return;
    // Marking the layout dirty without this comparison would arrange the grid again in every
    // frame.
    const auto before = std::pair(grid->cellSize, grid->constraint);
    Expand(*grid);
    if (before != std::pair(grid->cellSize, grid->constraint)) LayoutDriver::MarkDirty(Object());
}

}  // namespace kerfu
