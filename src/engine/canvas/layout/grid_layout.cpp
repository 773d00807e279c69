/*
 * Places children in equal cells, filled row by row. Arrange asks Counts for columns and rows,
 * works out the size of the whole block from them, and centres that block in the padded area.
 */
#include "engine/canvas/layout/grid_layout.h"

#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(GridLayout);

void GridLayout::Declare(Fields<GridLayout>& type) {
    type.Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("padding", &GridLayout::padding)
        .Field("constraint", &GridLayout::constraint)
        .Field("constraintCount", &GridLayout::constraintCount)
        .Field("fit", &GridLayout::fit);
}

Vec2 GridLayout::Counts() const {
    // At least 1 even without children, so that the clamp below has valid bounds.
    const int children = std::max(static_cast<int>(ArrangedChildren(*Object()).size()), 1);
    int fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::Flexible) {
        // A row of n cells has n - 1 gaps, so one spacing is added to the room: 320 wide with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
        const float room = Area().width - TotalPadding().x + spacing.x;
        fixed = std::clamp(FloorToInt(room / (cellSize.x + spacing.x)), 1, children);
    }
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int other = (children + fixed - 1) / fixed;
    return constraint == Constraint::FixedRowCount ? Vec2(other, fixed) : Vec2(fixed, other);
}

void GridLayout::Arrange() {
    const Vec2 counts = Counts();
    const Vec2 pitch = cellSize + spacing;
    const Vec2 needed = counts * pitch - spacing + TotalPadding();
    // Must come before the area is read below, since the centring depends on the new height.
    if (fit) Rectangle().SetLength(1, needed.y);

    const Vec2 corner = Vec2(padding.x, padding.w) + (Area().Size() - needed) / 2.0f;
    const int columns = RoundToInt(counts.x);
    int index = 0;
    for (SceneObject* child : ArrangedChildren(*Object())) {
        const Vec2 start = corner + pitch * Vec2(index % columns, index / columns);
        for (int axis : {0, 1}) UIRect::Of(*child).PlaceAlong(axis, start[axis], cellSize[axis]);
        ++index;
    }
}

}  // namespace kerfu
