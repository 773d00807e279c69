#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class SeededRandom;
class TileRangeSet;
class WorldSection;

/// Scatters pooled props over rows of tiles, drawn from its section's seed. The tiles fill its box
/// collider or, without one, a strip as long as the section.
class RandomPropField : public Component {
public:
    static void Declare(Fields<RandomPropField>& type);

    void Generate(SeededRandom& rng);
    void TearDown();

    void OnEnable() override;

    std::string axiom;
    /// Props in each row.
    int32_t min = 0;
    int32_t max = 0;
    /// Keeps props off each other's neighbouring tiles.
    bool spacedOut = true;
    bool snapToGround = false;
    int32_t gridSize = 2;

    std::vector<Handle<SceneObject>> props;

private:
    struct Grid;

    Grid Layout() const;
    void BlockNeighboursFromPreviousSection(const Grid& grid, TileRangeSet& tiles) const;
    bool Place(std::string_view symbol, Vec3 position, float rayLength, SeededRandom& rng);

    Handle<WorldSection> section;
};

}  // namespace kerfu
