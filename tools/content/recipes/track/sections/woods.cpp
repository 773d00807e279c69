// The wooded slopes, where every run begins: wide, green and forgiving.

#include "recipes/track/section_plan.h"

namespace kerfu::content {
namespace {

using enum Thing::Kind;

// clang-format off
const Chapter CHAPTER([](Cookbook& book) {
    // A straight run to gather speed on.
    AddSection(book, {.name = "Meadow", .region = &Woods(),
        .slope = {{0, 26}, {15, 32}, {60, 30}, {120, 26}},
        .things = {{Breakables, {-8, 70}}, {Breakables, {9, 95}}},
        .coins = {{35, 95}}, .prizes = {{0, 108}},
        .flocks = {{4, 60}}, .caches = {{5, 45}}});

    // The line goes to -5 while the weave goes to 13, and the obstacle and the spikes both stand
    // on the other side of it. The prize is close to the line, which has come back to about -1.4
    // by 102.
    AddSection(book, {.name = "Bend", .region = &Woods(),
        .weave = {{10, 0}, {115, 13}}, .pipe = {{0, 0}, {40, 1.5f}, {85, 1.5f}, {120, 0}},
        .line = {{0, 0}, {55, -5}, {120, 0}},
        .things = {{Obstacle, {7, 62}, "!calm"}, {Spikes, {3, 84}, "hard"}},
        .coins = {{25, 85}}, .prizes = {{-1, 102}}, .caches = {{-9, 40}}});

    // The line holds 4 from 45 to 90, past both sets of tagged spikes: 10 from the one at -6 and 7
    // from the one at 11. Shifting either end of that stretch narrows a gap.
    AddSection(book, {.name = "Moguls", .region = &Woods(),
        .slope = {{0, 26}, {25, 30}, {95, 30}, {120, 26}},
        .line = {{0, 0}, {45, 4}, {90, 4}, {120, 0}},
        .moguls = {{{{0, 60}, {24, 46}}, 0.85f, 17}},
        .things = {{Spikes, {-6, 62}, "hard"}, {Spikes, {11, 78}, "brutal"}},
        .coins = {{40, 90}}});

    // Trunks and rocks to thread between.
    AddSection(book, {.name = "Slalom", .region = &Woods(), .length = 150,
        .line = {{0, 0}, {45, -4}, {100, 4}, {150, 0}},
        .things = {{Obstacle, {4, 45}}, {Obstacle, {11, 55}}, {Obstacle, {-11, 72}, "hard"},
                   {Obstacle, {-4, 100}}, {Obstacle, {-11, 108}}, {Obstacle, {11, 118}, "hard"}},
        .coins = {{30, 55}, {85, 115}}, .prizes = {{1, 135}}});

    // The pipe is at its full 8 from 35 to 100, nearly the same stretch as the steepest slope, and
    // both ease off together. The line crosses from 4 to -4 within it, so that it is 9 from the
    // spikes at 98.
    AddSection(book, {.name = "HalfPipe", .region = &Woods(), .length = 135,
        .slope = {{0, 26}, {30, 33}, {100, 33}, {135, 26}},
        .weave = {{10, 0}, {70, -7}, {130, -2}}, .pipe = {{0, 0}, {35, 8}, {100, 8}, {135, 0}},
        .line = {{0, 0}, {45, 4}, {95, -4}, {135, 0}},
        .things = {{Spikes, {5, 98}, "hard"}},
        .coins = {{30, 105}}});

    // Hillocks, with toadstools to bounce off.
    AddSection(book, {.name = "Knolls", .region = &Woods(),
        .slope = {{0, 26}, {30, 29}, {90, 29}, {120, 26}},
        .mounds = {{{{-9, 38}, {8, 15}}, 2.4f}, {{{9, 62}, {8, 15}}, 2.4f}, {{{-8, 92}, {8, 14}}, 2.2f}},
        .things = {{BouncePad, {6, 34}}, {BouncePad, {-6, 64}}, {BouncePad, {0, 88}},
                   {Spikes, {9, 96}, "hard"}},
        .coins = {{25, 75}}, .prizes = {{-7, 110}}});

    // The whole slope flattens to a lip and falls away.
    AddSection(book, {.name = "SkiJump", .region = &Woods(), .length = 135,
        .slope = {{0, 26}, {25, 33}, {46, 11}, {50, 11}, {54, 42}, {95, 35}, {135, 26}},
        .kickers = {{{{0, 42.5f}, {5, 7.5f}}, 0.5f}},
        .things = {{Spikes, {-10, 105}, "hard"}, {Spikes, {10, 105}, "hard"}},
        .coins = {{10, 45}, {105, 125}}});

    // The spikes all carry a tag, and the line runs between them: about 4 at 72, with spikes at
    // -3, and about 3 at 82, with spikes at 12. The prize lies off the line, beyond the two on the
    // left.
    AddSection(book, {.name = "Thicket", .region = &Woods(),
        .weave = {{10, 0}, {115, -10}}, .line = {{0, 0}, {60, 5}, {120, 0}},
        .things = {{Breakables, {-5, 35}}, {Breakables, {9, 30}}, {Breakables, {-4, 55}},
                   {Spikes, {-3, 72}, "!calm"}, {Spikes, {-10, 78}, "!calm"},
                   {Spikes, {12, 82}, "hard"}, {Breakables, {3, 100}}},
        .coins = {{40, 85}}, .prizes = {{-8, 104}}});

    // Pit sizes count from the centre outwards, so the first pit spans -14.5 to -1.5 and the
    // second 2 to 15. The line passes at 4 and then at -4, about 5 or 6 from each edge. The slope
    // eases to 26 beside the first and to 20 beside the second, which leaves more time to steer.
    AddSection(book, {.name = "Sinkholes", .region = &Woods(), .length = 150,
        .slope = {{0, 26}, {14, 32}, {48, 26}, {75, 26}, {105, 20}, {130, 20}, {150, 26}},
        .line = {{0, 0}, {50, 4}, {110, -4}, {150, 0}},
        .pits = {{{-8, 55}, {6.5f, 12}}, {{8.5f, 112}, {6.5f, 12}}},
        .things = {{Spikes, {12, 60}, "brutal"}},
        .coins = {{35, 65}, {95, 125}}});

    // A brook beside the path: slow, but it puts fires out and hides a prize.
    AddSection(book, {.name = "Brook", .region = &Woods(),
        .line = {{0, 0}, {35, -6}, {85, -6}, {120, 0}},
        .rivers = {{{7, 62}, {8, 44}}},
        .things = {{Whirlpool, {7, 80}, "hard"}},
        .coins = {{35, 85}}, .prizes = {{7, 50}}});

    // The hand-over sections form a ring: woods, gorge, vines, ash, frost, springs and back to the
    // woods. Each region's last section names the next, so a new region has to be linked in at
    // both of its ends. This one has no hazards, and its prize is just past the arch.
    AddSection(book, {.name = "WoodsToGorge", .region = &Woods(), .nextRegion = &Gorge(),
        .slope = {{0, 26}, {60, 32}, {120, 26}}, .arches = {95},
        .coins = {{40, 80}}, .prizes = {{0, 100}}});
});
// clang-format on

}  // namespace
}  // namespace kerfu::content
