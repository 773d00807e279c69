/*
 * Fills rows of tiles with pooled props. Generate takes the grid from Layout, draws a number of
 * props per row and, for each, a free tile and a symbol, which Place turns into an object. With
 * spacing on, a prop also blocks tiles in the following row, and the first row respects the end of
 * the previous section. The draws share one generator, so their order decides the result for a
 * seed. TearDown returns the props that Place recorded.
 */
#include "world/props/random_prop_field.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "world/props/section_member.h"
#include "world/props/tile_range_set.h"
#include "world/world_builder.h"

namespace kerfu {
namespace {

constexpr float TILE_SIZE = 2;

}  // namespace

struct RandomPropField::Grid {
    // Without a box the columns run from -3 to 5, nine tiles that reach from 6 units left of the
    // origin to 10 right of it.
    int32_t firstColumn = -3;
    int32_t lastColumn = 5;
    int32_t rows = 0;
    /// Of column 0 in row 0.
    Vec3 origin;
    float rayLength = 4;
};

KERFU_COMPONENT(RandomPropField);

void RandomPropField::Declare(Fields<RandomPropField>& type) {
    type.Field("axiom", &RandomPropField::axiom)
        .Field("min", &RandomPropField::min)
        .Field("max", &RandomPropField::max)
        .Field("spacedOut", &RandomPropField::spacedOut)
        .Field("snapToGround", &RandomPropField::snapToGround)
        .Field("gridSize", &RandomPropField::gridSize);
}

void RandomPropField::OnEnable() {
    JoinSection(*this, section);
}

void RandomPropField::Generate(SeededRandom& rng) {
    if (!Object()->IsActive()) return;
    // State 0 has no bits, so a conditional rule can match only conditions that require none.
    SequenceProducer producer(*WorldBuilder::prop_rules, axiom, &rng, 0);
    const Grid grid = Layout();
    TileRangeSet tiles(grid.firstColumn, grid.lastColumn);
    if (spacedOut) BlockNeighboursFromPreviousSection(grid, tiles);
    const int32_t spacing = spacedOut ? 1 : 0;
    // A grid of 0 rows, as without a box and a section, still gets one row.
    for (int32_t row = 0; row < std::max(grid.rows, 1); ++row) {
        TileRangeSet nextRow(grid.firstColumn, grid.lastColumn);
        // Both bounds are included: 1 and 3 give Next(1, 4). If min is not below max, min is the
        // count and no sample is used.
        int32_t count = min < max ? rng.Next(min, int64_t{max} + 1) : min;
        for (; count > 0 && tiles.Total() > 0; --count) {
            // The draw picks among the tiles still free, and GetTile turns that index into a
            // column. The loop ends early once none are left.
            const int32_t column = tiles.GetTile(rng.Next(0, tiles.Total()));
            tiles.Remove(column - spacing, column + spacing);
            // Just the first symbol of an expansion is used. Reset draws for the next expansion at
            // once, even after the last prop, so it must stay ahead of the draws in Place. The
            // symbol belongs to the rules and outlasts the reset.
            const std::string* symbol = producer.GetNextSymbol();
            producer.Reset(axiom, rng);
            const Vec3 position = grid.origin + Vec3(column, 0, row) * TILE_SIZE;
            // A prop that could not be placed still uses up its tile in this row but blocks
            // nothing in the next.
            if (symbol && Place(*symbol, position, grid.rayLength, rng) && spacedOut) {
                nextRow.Remove(column - 1, column + 1);
            }
        }
        tiles = nextRow;
    }
}

void RandomPropField::TearDown() {
    // The list is emptied before the props are returned, and handles that have become null are
    // skipped.
    for (SceneObject* prop : std::exchange(props, {})) {
        if (prop) WorldBuilder::DespawnProp(prop);
    }
    section = nullptr;
}

RandomPropField::Grid RandomPropField::Layout() const {
    const auto* areaBox = Object()->Get<BoxCollider>();
    if (!areaBox) {
        return {.rows = section ? section->sectionSteps : 0,
                .origin = Object()->Position() + FORWARD};
    }
    const Bounds area = areaBox->WorldBounds();
    // A size below 1 counts as 1, which also avoids a division by zero. For a box 10 wide and 6
    // deep with size 2, the last column is (10 - 2) / 2 = 4 and there are 6 / 2 = 3 rows.
    const int32_t step = std::max(gridSize, 1);
    return {.firstColumn = 0,
            .lastColumn = RoundToInt(area.Size().x - static_cast<float>(step)) / step,
            .rows = RoundToInt(area.Size().z) / step,
            .origin = area.min + Vec3(1, 0, 1),
            .rayLength = area.Size().y};
}

void RandomPropField::BlockNeighboursFromPreviousSection(const Grid& grid,
                                                         TileRangeSet& tiles) const {
    if (!section || !section->previous) return;
    // This reads props that are already placed, so the previous section has to be generated first.
    // Fields with another axiom don't count.
    for (const auto* field : section->previous->Object()->GetAllInChildren<RandomPropField>()) {
        if (field->axiom != axiom) continue;
        for (const SceneObject* prop : field->props) {
            // Keeps props at most one tile behind the first row. With the origin at z 20, a prop
            // at 18 counts and one at 16 does not.
            if (!prop || prop->Position().z - grid.origin.z < -TILE_SIZE) continue;
            // A prop 5.8 units right of the origin rounds to column 3 and blocks columns 2 to 4.
            const int32_t column = RoundToInt((prop->Position().x - grid.origin.x) / TILE_SIZE);
            tiles.Remove(column - 1, column + 1);
        }
    }
}

bool RandomPropField::Place(std::string_view symbol, Vec3 position, float rayLength,
                            SeededRandom& rng) {
    // Here "+" means no turn, unlike in RandomProp, where it asks for quarter turns.
    const bool unturned = symbol.starts_with('+');
    const bool freelyTurned = symbol.starts_with('*');
    // The bool serves as the number of characters to cut, 1 with a marker and 0 without.
    SceneObject* prop = WorldBuilder::instance->GetProp(symbol.substr(unturned || freelyTurned));
    if (!prop) return false;
    prop->SetParent(Object());
    if (snapToGround) {
        // Not triggers: the field's own box is one, and pickups come and go without the seed.
        const auto hit = Physics::Raycast(position + UP * rayLength, -UP, rayLength,
                                          LayerMask::All(), Triggers::Ignore);
        if (hit) position.y = hit->point.y;
    }
    prop->SetPosition(position);
    // An unturned prop uses no sample and the other two kinds use one each, so changing a marker
    // shifts later draws.
    const float yaw = unturned       ? 0
                      : freelyTurned ? rng.NextFloat() * 360
                                     : static_cast<float>(rng.Next(0, 4)) * 90;
    prop->SetLocalRotation(AngleAxis(yaw, UP));
    prop->SetActive(true);
    props.emplace_back(prop);
    return true;
}

}  // namespace kerfu
