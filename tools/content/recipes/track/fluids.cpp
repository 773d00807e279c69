// Tiling pictures of lava and water.

#include <algorithm>

#include "library/cookbook.h"

namespace kerfu::content {
namespace {

constexpr int SIZE = 256;

struct Cell {
    /// How near the point is to the cell's border, in cell widths.
    float border;
    /// From -1 to 1, the same all over a cell.
    float shade;
};

/// A pattern of irregular cells that repeats across the picture.
Cell CellAt(Vec2 point, Vec2 cells, int seed) {
    const Vec2 place = (point * 0.5f + 0.5f) * cells;
    float nearest = 9;
    float second = 9;
    float shade = 0;
    for (int i = 0; i < 9; ++i) {
        const Vec2 cell = glm::floor(place) + Vec2(i % 3 - 1, i / 3 - 1);
        const Vec3 key(glm::mod(cell, cells), 0);
        const float distance =
            glm::distance(place, cell + 0.5f + Vec2(Hash(key, seed), Hash(key, seed + 1)) * 0.38f);
        if (distance < nearest) shade = Hash(key, seed + 2);
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    return {second - nearest, shade};
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Images/Lava", [] {
        return Image(SIZE, SIZE).Paint([](Vec2 point) {
            const Cell cell = CellAt(point, {5, 5}, 1);
            const Colour crust =
                Mix("lava", cell.shade > 0 ? "ember" : "ink", std::abs(cell.shade) * 0.3f);
            return Sample({{0.02f, "gold"}, {0.08f, "ember"}, {0.2f, "ember"}, {0.24f, crust}},
                          cell.border);
        });
    });
    book.Add("Images/Water", [] {
        return Image(SIZE, SIZE).Paint([](Vec2 point) {
            const Cell cell = CellAt(
                point + Vec2(std::sin(point.y * TAU * 2), std::sin(point.x * TAU * 3)) * 0.035f,
                {7, 4}, 4);
            const Colour deep = Mix("teal", "ocean", 0.3f + cell.shade * 0.15f);
            return Sample({{0.02f, Mix("white", "sky", 0.35f)},
                           {0.05f, Mix("teal", "sky", 0.45f)},
                           {0.3f, deep}},
                          cell.border);
        });
    });
});

}  // namespace
}  // namespace kerfu::content
