// The river gorge: narrow, fast and wet.

#include "recipes/track/section_plan.h"

namespace kerfu::content {
namespace {

using enum Thing::Kind;

// clang-format off
const Chapter CHAPTER([](Cookbook& book) {
    // The narrow stretch, 0.55 of full width from 55 to 90, lies inside the steep one, 35 to 100,
    // so the squeeze comes at speed. Width is back to 1 and the pipe back to 0 by the end, ready
    // for the next section.
    AddSection(book, {.name = "Chute", .region = &Gorge(), .length = 135,
        .slope = {{0, 26}, {35, 35}, {100, 35}, {135, 26}},
        .width = {{5, 1}, {55, 0.55f}, {90, 0.55f}, {130, 1}},
        .pipe = {{0, 0}, {50, 2.5f}, {90, 2.5f}, {135, 0}},
        .coins = {{35, 105}}, .prizes = {{0, 120}}});

    // The river takes the whole floor, on a slope steep enough to keep the doll going.
    AddSection(book, {.name = "Rapids", .region = &Gorge(),
        .slope = {{0, 26}, {12, 33}, {108, 33}, {120, 26}},
        .rivers = {{{0, 60}, {15, 33}}},
        .things = {{Whirlpool, {-8, 72}, "hard"}, {Whirlpool, {8, 56}, "brutal"}},
        .coins = {{35, 85}}, .prizes = {{0, 110}}});

    // The river reaches 40 either side of 70, so from 30 to 110, and the slope holds 30 from 15 to
    // 120 to cover all of it. The line keeps 10 from the centre of each whirlpool, 5 against -5
    // and then the reverse.
    AddSection(book, {.name = "Whirlpools", .region = &Gorge(), .length = 135,
        .slope = {{0, 26}, {15, 30}, {120, 30}, {135, 26}},
        .line = {{0, 0}, {50, 5}, {90, -5}, {135, 0}},
        .rivers = {{{0, 70}, {15, 40}}},
        .things = {{Whirlpool, {-5, 52}}, {Whirlpool, {5, 90}}},
        .coins = {{35, 105}}});

    // Arches take only a distance. The prize stands just beyond the last one and on the line: 4 at
    // 60 falling to 0 at 120 gives about 1 at 104.
    AddSection(book, {.name = "Arches", .region = &Gorge(),
        .weave = {{10, 0}, {115, -12}}, .line = {{0, 0}, {60, 4}, {120, 0}},
        .arches = {30, 65, 100},
        .things = {{Breakables, {-6, 50}}, {Obstacle, {-7, 80}, "hard"}},
        .coins = {{30, 90}}, .prizes = {{1, 104}}});

    // Three ledges.
    AddSection(book, {.name = "Terraces", .region = &Gorge(), .length = 150,
        .slope = {{0, 26}, {25, 15}, {30, 15}, {33, 48}, {42, 34}, {65, 15}, {70, 15}, {73, 48},
                  {82, 34}, {105, 15}, {110, 15}, {113, 48}, {122, 34}, {150, 26}},
        .things = {{Spikes, {-9, 62}, "hard"}, {Spikes, {9, 102}, "hard"}},
        .coins = {{15, 30}, {55, 70}, {95, 110}},
        .flocks = {{-8, 70}}});

    // One bridge of rock leads over it.
    AddSection(book, {.name = "Chasm", .region = &Gorge(), .length = 135,
        .slope = {{0, 26}, {18, 34}, {65, 21}, {105, 21}, {135, 26}},
        .kickers = {{{{0, 55}, {3.5f, 7.5f}}, 1.2f}},
        .pits = {{{-13, 80}, {7, 14}}, {{13, 80}, {7, 14}}},
        .coins = {{20, 60}}, .prizes = {{0, 118}},
        .updrafts = {{0, 63}}, .flocks = {{6, 82}}});

    // The line passes 6 clear of the end of each untagged boulder's travel, -5 against 1 and 5
    // against -1. The rumble at 28 comes before all three boulders, the nearest of which is at 40.
    AddSection(book, {.name = "Rockfall", .region = &Gorge(), .length = 150,
        .line = {{0, 0}, {52, -5}, {110, 5}, {150, 0}},
        .rollers = {{55, 1, 14}, {112, -14, -1}, {40, 2, 14, "brutal"}},
        .coins = {{35, 65}, {95, 125}},
        .rumbles = {28}});

    // At 70 the line is near -5.5, between the tornado at 3 and the tagged spikes at -13. The
    // prize is over on the tornado's side, so it costs a detour.
    AddSection(book, {.name = "DustDevil", .region = &Gorge(),
        .line = {{0, 0}, {65, -6}, {120, 0}},
        .things = {{Breakables, {6, 35}}, {Tornado, {3, 70}}, {Spikes, {-13, 72}, "brutal"}},
        .coins = {{40, 90}}, .prizes = {{10, 98}}});

    // The line is at -4 where the weave is widest, about 70, and the tagged spikes at 4 leave 8
    // beside it. Width, pipe and weave all ease off before the end.
    AddSection(book, {.name = "Snake", .region = &Gorge(), .length = 150,
        .slope = {{0, 26}, {30, 31}, {120, 31}, {150, 26}},
        .weave = {{5, 0}, {70, 11}, {145, 1}}, .width = {{5, 1}, {50, 0.78f}, {105, 0.78f}, {145, 1}},
        .pipe = {{0, 0}, {40, 5}, {110, 5}, {150, 0}},
        .line = {{0, 0}, {35, -2}, {72, -4}, {115, 2}, {150, 0}},
        .things = {{Spikes, {4, 74}, "hard"}},
        .coins = {{35, 115}}});

    // A rib of rock parts a lane of coins from a lane with a prize behind spikes.
    AddSection(book, {.name = "Fork", .region = &Gorge(), .length = 135,
        .line = {{0, 0}, {50, 7}, {90, 7}, {135, 0}},
        .mounds = {{{{-1, 75}, {6, 40}}, 4}},
        .things = {{Obstacle, {-1, 70}}, {Obstacle, {-1, 84}}, {Spikes, {-13, 60}}},
        .coins = {{45, 95}}, .prizes = {{-9, 88}}});

    // A hand-over to the next region, with nothing in it but things to break. The prize comes
    // after the coins have stopped.
    AddSection(book, {.name = "GorgeToVines", .region = &Gorge(), .nextRegion = &Vines(),
        .weave = {{10, 0}, {115, 8}}, .things = {{Breakables, {10, 88}}},
        .coins = {{30, 70}}, .prizes = {{0, 95}}});
});
// clang-format on

}  // namespace
}  // namespace kerfu::content
