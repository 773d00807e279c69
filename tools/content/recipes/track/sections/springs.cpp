// The hot springs: crusted terraces, steam and geysers, and magma under the thin places.

#include "recipes/track/section_plan.h"

namespace kerfu::content {
namespace {

using enum Thing::Kind;

// clang-format off
const Chapter CHAPTER([](Cookbook& book) {
    // A wide white bowl.
    AddSection(book, {.name = "Basin", .region = &Springs(),
        .slope = {{0, 26}, {25, 31}, {95, 31}, {120, 26}},
        .pipe = {{0, 0}, {30, 5}, {90, 5}, {120, 0}},
        .line = {{0, 0}, {55, -4}, {120, 0}},
        .things = {{Breakables, {7, 45}}, {Breakables, {-10, 75}}, {Spikes, {10, 95}, "hard"}},
        .coins = {{30, 100}}, .prizes = {{0, 110}}});

    // Geysers throw the doll on.
    AddSection(book, {.name = "Geysers", .region = &Springs(), .length = 135,
        .line = {{0, 0}, {45, -5}, {95, 5}, {135, 0}},
        .mounds = {{{{8, 40}, {6, 10}}, 1.6f}, {{{-8, 92}, {6, 10}}, 1.6f}},
        .things = {{BouncePad, {8, 38}}, {BouncePad, {-8, 90}}, {BouncePad, {0, 66}},
                   {Spikes, {-12, 50}, "hard"}, {Spikes, {12, 110}, "brutal"}},
        .coins = {{25, 120}}, .prizes = {{0, 126}}});

    // Bubbling pots of magma beside the path.
    AddSection(book, {.name = "MudPots", .region = &Springs(), .length = 150,
        .slope = {{0, 26}, {14, 31}, {50, 25}, {110, 23}, {150, 26}},
        .line = {{0, 0}, {45, 5}, {105, -5}, {150, 0}},
        .lavaPools = {{{-6, 50}, {5, 9}}, {{7, 104}, {5, 9}}, {{13, 70}, {3.5f, 6}}},
        .things = {{Breakables, {-12, 90}}},
        .coins = {{30, 130}}, .prizes = {{-12, 120}}});

    // Columns of steam that whirl the doll away.
    AddSection(book, {.name = "Fumaroles", .region = &Springs(), .length = 135,
        .line = {{0, 0}, {50, 5}, {100, -5}, {135, 0}},
        .things = {{Tornado, {-5, 55}}, {Tornado, {6, 100}}, {Spikes, {-12, 80}},
                   {Spikes, {12, 62}, "hard"}, {Breakables, {12, 40}}},
        .coins = {{30, 115}}, .prizes = {{-12, 110}}});

    // Sinter terraces, each with a lip.
    AddSection(book, {.name = "SinterSteps", .region = &Springs(), .length = 150,
        .slope = {{0, 26}, {25, 16}, {30, 16}, {33, 44}, {42, 32}, {65, 16}, {70, 16}, {73, 44},
                  {82, 32}, {105, 16}, {110, 16}, {113, 44}, {122, 32}, {150, 26}},
        .things = {{Spikes, {9, 62}, "hard"}, {Spikes, {-9, 102}}, {Breakables, {-9, 50}}},
        .coins = {{15, 30}, {55, 70}, {95, 110}}});

    // A ridge of crust between two pits of steam.
    AddSection(book, {.name = "Boardwalk", .region = &Springs(), .length = 135,
        .slope = {{0, 26}, {14, 31}, {40, 23}, {105, 23}, {135, 26}},
        .line = {{0, 0}, {40, 2}, {100, 2}, {135, 0}},
        .pits = {{{-12, 75}, {6.5f, 26}}, {{14, 75}, {5.5f, 26}}},
        .coins = {{30, 115}}, .prizes = {{2, 120}}});

    // Craters of crust, with a prize in the middle of one.
    AddSection(book, {.name = "Crust", .region = &Springs(), .length = 150,
        .slope = {{0, 26}, {18, 32}, {65, 24}, {130, 22}, {150, 26}},
        .line = {{0, 0}, {55, -7}, {90, -7}, {150, 0}},
        .mounds = {{{{5, 70}, {11, 22}}, 1.3f}},
        .pits = {{{6, 70}, {5, 10}}, {{-12, 125}, {4, 8}}},
        .things = {{Breakables, {-13, 60}}},
        .coins = {{40, 100}}, .prizes = {{13, 95}}});

    AddSection(book, {.name = "SpringsToWoods", .region = &Springs(), .nextRegion = &Woods(),
        .weave = {{10, 0}, {115, 7}},
        .things = {{BouncePad, {-7, 70}}},
        .coins = {{30, 85}}, .prizes = {{0, 100}}});
});
// clang-format on

}  // namespace
}  // namespace kerfu::content
