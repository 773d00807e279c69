// The snowfields on the volcano's high shoulder: fast and bright, cracked by crevasses.

#include "recipes/track/section_plan.h"

namespace kerfu::content {
namespace {

using enum Thing::Kind;

// clang-format off
const Chapter CHAPTER([](Cookbook& book) {
    // Soft drifts, and snowmen standing in them.
    AddSection(book, {.name = "Drifts", .region = &Frost(),
        .slope = {{0, 26}, {25, 30}, {95, 30}, {120, 26}},
        .line = {{0, 0}, {50, 4}, {90, -3}, {120, 0}},
        .moguls = {{{{0, 60}, {24, 44}}, 1.1f, 20}},
        .things = {{Breakables, {-8, 45}}, {Breakables, {10, 80}}, {Spikes, {-10, 92}, "brutal"}},
        .coins = {{35, 95}}, .prizes = {{0, 108}}});

    // An icy half-pipe, steep and narrow.
    AddSection(book, {.name = "Luge", .region = &Frost(), .length = 135,
        .slope = {{0, 26}, {30, 33}, {105, 33}, {135, 26}},
        .weave = {{10, 0}, {65, 8}, {130, 2}}, .width = {{5, 1}, {45, 0.7f}, {95, 0.7f}, {130, 1}},
        .pipe = {{0, 0}, {35, 6}, {100, 6}, {135, 0}},
        .line = {{0, 0}, {40, -3}, {85, 3}, {135, 0}},
        .coins = {{25, 120}}, .prizes = {{0, 128}}});

    AddSection(book, {.name = "SnowJump", .region = &Frost(), .length = 135,
        .slope = {{0, 26}, {25, 32}, {44, 12}, {48, 12}, {52, 40}, {95, 33}, {135, 26}},
        .kickers = {{{{0, 40.5f}, {5, 7.5f}}, 0.6f}},
        .things = {{Breakables, {-9, 90}}, {Spikes, {10, 100}, "hard"}},
        .coins = {{10, 43}, {100, 125}}, .prizes = {{0, 70}}});

    // Whirling snow that throws the doll about.
    AddSection(book, {.name = "Blizzard", .region = &Frost(), .length = 135,
        .line = {{0, 0}, {45, 5}, {95, -5}, {135, 0}},
        .things = {{Tornado, {-5, 52}}, {Tornado, {7, 100}}, {Breakables, {11, 40}},
                   {Tornado, {-13, 112}, "brutal"}},
        .coins = {{30, 120}}, .prizes = {{-1, 76}}});

    // The ice has split across the slope, on one side and then the other.
    AddSection(book, {.name = "Crevasses", .region = &Frost(), .length = 150,
        .slope = {{0, 26}, {15, 33}, {125, 31}, {150, 26}},
        .line = {{0, 0}, {45, -5}, {100, 5}, {150, 0}},
        .pits = {{{9, 58}, {6, 3}}, {{-9, 108}, {6, 3}}},
        .things = {{Spikes, {-13, 70}, "hard"}},
        .coins = {{30, 130}}, .prizes = {{9, 82}}});

    // Boulders that the volcano has thrown out roll to and fro across the snow.
    AddSection(book, {.name = "Snowslide", .region = &Frost(), .length = 150,
        .line = {{0, 0}, {55, 5}, {110, -5}, {150, 0}},
        .rollers = {{60, -14, -1}, {112, 1, 14}, {86, 5, 15, "hard"}},
        .coins = {{35, 70}, {95, 130}}});

    // Boulders under snow, with ice shards between them.
    AddSection(book, {.name = "IceFall", .region = &Frost(), .length = 150,
        .line = {{0, 0}, {45, -4}, {95, 5}, {150, 0}},
        .things = {{Obstacle, {4, 42}}, {Obstacle, {-12, 55}}, {Breakables, {10, 70}},
                   {Obstacle, {-3, 92}, "hard"}, {Obstacle, {12, 108}}, {Obstacle, {-6, 125}},
                   {Spikes, {-12, 112}, "brutal"}},
        .coins = {{30, 60}, {80, 130}}, .prizes = {{12, 88}}});

    AddSection(book, {.name = "FrostToSprings", .region = &Frost(), .nextRegion = &Springs(),
        .slope = {{0, 26}, {60, 31}, {120, 26}},
        .things = {{Breakables, {-8, 60}}, {BouncePad, {7, 90}}},
        .coins = {{30, 85}}, .prizes = {{0, 104}}});
});
// clang-format on

}  // namespace
}  // namespace kerfu::content
