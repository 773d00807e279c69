// The vineyards on the volcano's warm lower flank: terraced, soft and full of things to burst.

#include "recipes/track/section_plan.h"

namespace kerfu::content {
namespace {

using enum Thing::Kind;

// clang-format off
const Chapter CHAPTER([](Cookbook& book) {
    // A sunken lane between the terraces.
    AddSection(book, {.name = "Cartway", .region = &Vines(), .length = 135,
        .slope = {{0, 26}, {25, 31}, {110, 31}, {135, 26}},
        .weave = {{10, 0}, {70, 9}, {130, 4}}, .pipe = {{0, 0}, {35, 4}, {100, 4}, {135, 0}},
        .line = {{0, 0}, {50, -3}, {95, 3}, {135, 0}},
        .things = {{Breakables, {9, 60}}, {Obstacle, {-9, 88}, "hard"}},
        .coins = {{30, 110}}, .prizes = {{0, 122}}});

    AddSection(book, {.name = "Rolling", .region = &Vines(),
        .slope = {{0, 26}, {25, 29}, {95, 29}, {120, 26}},
        .line = {{0, 0}, {40, 5}, {85, -5}, {120, 0}},
        .mounds = {{{{-8, 45}, {9, 16}}, 1.8f}, {{{9, 86}, {9, 16}}, 1.8f}},
        .things = {{Breakables, {-8, 40}}, {Breakables, {9, 92}}, {Spikes, {12, 60}, "brutal"}},
        .coins = {{30, 95}}, .prizes = {{-9, 64}}});

    // Bales to bounce off, and one to jump.
    AddSection(book, {.name = "Hayfields", .region = &Vines(), .length = 135,
        .slope = {{0, 26}, {25, 30}, {110, 30}, {135, 26}},
        .line = {{0, 0}, {45, -5}, {95, 5}, {135, 0}},
        .kickers = {{{{-5, 48}, {4, 7}}, 1.4f}},
        .things = {{BouncePad, {7, 40}}, {Breakables, {10, 72}}, {BouncePad, {-8, 96}},
                   {Breakables, {-11, 110}}, {Spikes, {-12, 70}, "hard"}},
        .coins = {{20, 60}, {80, 115}}, .prizes = {{5, 126}}});

    // Rows of vines down both sides of a winding track.
    AddSection(book, {.name = "Vineyard", .region = &Vines(), .length = 150,
        .line = {{0, 0}, {40, 4}, {80, -4}, {120, 4}, {150, 0}},
        .things = {{Breakables, {-9, 35}}, {Breakables, {11, 55}}, {Breakables, {-10, 80}},
                   {Breakables, {11, 110}}, {Obstacle, {-7, 62}, "hard"},
                   {Obstacle, {-3, 128}, "brutal"}},
        .coins = {{30, 130}}});

    // Olive trees to thread between.
    AddSection(book, {.name = "Orchard", .region = &Vines(), .length = 150,
        .line = {{0, 0}, {45, 5}, {100, -5}, {150, 0}},
        .things = {{Obstacle, {-4, 42}}, {Obstacle, {12, 52}}, {Obstacle, {-12, 70}},
                   {Obstacle, {3, 98}}, {Obstacle, {-12, 110}, "hard"}, {Obstacle, {10, 122}},
                   {Spikes, {12, 85}, "hard"}},
        .coins = {{35, 60}, {85, 125}}, .prizes = {{-9, 88}}});

    // Old wine cellars whose roofs have fallen in.
    AddSection(book, {.name = "Cellars", .region = &Vines(), .length = 135,
        .slope = {{0, 26}, {15, 31}, {60, 24}, {110, 24}, {135, 26}},
        .line = {{0, 0}, {45, 6}, {95, -6}, {135, 0}},
        .pits = {{{-7, 55}, {6, 11}}, {{8, 100}, {6, 11}}},
        .things = {{Breakables, {13, 78}}, {Spikes, {-13, 100}, "brutal"}},
        .coins = {{30, 115}}, .prizes = {{0, 78}}});

    // Three low walls of terraces to drop over.
    AddSection(book, {.name = "Steps", .region = &Vines(), .length = 135,
        .slope = {{0, 26}, {22, 17}, {27, 17}, {30, 40}, {39, 30}, {62, 17}, {67, 17}, {70, 40},
                  {79, 30}, {135, 26}},
        .things = {{Breakables, {-9, 45}}, {Spikes, {9, 90}, "hard"}, {Breakables, {8, 110}}},
        .coins = {{12, 27}, {52, 67}, {95, 120}}, .prizes = {{0, 100}}});

    AddSection(book, {.name = "VinesToAsh", .region = &Vines(), .nextRegion = &Ash(),
        .weave = {{10, 0}, {115, -8}}, .lavaPools = {{{-11, 92}, {4, 10}}},
        .coins = {{30, 75}}, .prizes = {{0, 96}}, .weather = "Ashfall"});
});
// clang-format on

}  // namespace
}  // namespace kerfu::content
