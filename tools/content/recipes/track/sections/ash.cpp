// The ash fields: open ground, and most of it out to kill.

#include "recipes/track/section_plan.h"

namespace kerfu::content {
namespace {

using enum Thing::Kind;

// clang-format off
const Chapter CHAPTER([](Cookbook& book) {
    // Things, prizes and pools give the place across first and the distance down the section
    // second, while slope, weave and line put the distance first. The slope starts and ends at 26,
    // as each slope listed here does, so that neighbouring sections meet at the same steepness.
    AddSection(book, {.name = "CinderRun", .region = &Ash(),
        .slope = {{0, 26}, {30, 34}, {90, 34}, {120, 26}}, .weave = {{10, 0}, {115, -9}},
        .things = {{Breakables, {7, 50}}, {BouncePad, {-7, 60}}, {Breakables, {-4, 90}}},
        .coins = {{25, 85}}, .prizes = {{0, 105}}});

    // The line is furthest over, at -4, in the middle of the mogul field, which leaves 12 between
    // it and the obstacle at 8. The slope holds 31 from 25 to 95 to carry speed over the bumps.
    AddSection(book, {.name = "CrystalDunes", .region = &Ash(),
        .slope = {{0, 26}, {25, 31}, {95, 31}, {120, 26}},
        .line = {{0, 0}, {60, -4}, {120, 0}},
        .moguls = {{{{0, 60}, {26, 48}}, 1.4f, 30}},
        .things = {{Breakables, {-3, 40}}, {Obstacle, {8, 66}}, {Spikes, {4, 88}, "brutal"}},
        .coins = {{40, 90}}, .prizes = {{0, 108}}});

    // The line swings away from each large pool: -4.5 at 50 against a pool centred on 7, then 4.5
    // at 110 against one on -7. Move a pool and the line has to move with it.
    AddSection(book, {.name = "LavaPools", .region = &Ash(), .length = 150,
        .slope = {{0, 26}, {14, 32}, {48, 26}, {75, 26}, {105, 20}, {130, 20}, {150, 26}},
        .line = {{0, 0}, {50, -4.5f}, {110, 4.5f}, {150, 0}},
        .lavaPools = {{{7, 52}, {7.5f, 14}}, {{-7, 112}, {7.5f, 14}}, {{-12, 72}, {3.5f, 8}}},
        .things = {{Spikes, {13, 116}, "brutal"}},
        .coins = {{35, 65}, {95, 125}}});

    // A strip of ground between two lakes of lava.
    AddSection(book, {.name = "Causeway", .region = &Ash(),
        .slope = {{0, 26}, {14, 32}, {38, 22}, {106, 22}, {120, 26}},
        .lavaPools = {{{-12, 72}, {6, 30}}, {{12, 72}, {6, 30}}},
        .coins = {{30, 100}}});

    // The untagged spikes leave 7 beside the line at both bends: 4 against -3 near 50, and -4
    // against 3 at 110. The tagged ones stand on the far side of the line or between the bends.
    AddSection(book, {.name = "SpikeField", .region = &Ash(), .length = 150,
        .line = {{0, 0}, {50, 4}, {110, -4}, {150, 0}},
        .things = {{Spikes, {-3, 48}}, {Spikes, {-10, 54}}, {Spikes, {12, 58}, "hard"},
                   {Spikes, {-12, 78}, "brutal"}, {Spikes, {11, 84}, "hard"}, {Spikes, {3, 110}},
                   {Spikes, {10, 116}}, {Spikes, {-12, 114}, "hard"}},
        .coins = {{35, 120}}});

    // The prize at 81 lies halfway between the bends at 50 and 112, where the line crosses 0. The
    // coins break off from 65 to 95 around it.
    AddSection(book, {.name = "Twisters", .region = &Ash(), .length = 150,
        .line = {{0, 0}, {50, -4.5f}, {112, 4.5f}, {150, 0}},
        .things = {{Tornado, {5, 52}}, {Tornado, {-5, 114}}, {Tornado, {13, 82}, "brutal"}},
        .coins = {{35, 65}, {95, 125}}, .prizes = {{0, 81}}});

    // Each pit has a raised rim.
    AddSection(book, {.name = "Craters", .region = &Ash(), .length = 150,
        .slope = {{0, 26}, {18, 33}, {65, 23}, {130, 21}, {150, 26}},
        .line = {{0, 0}, {60, 7}, {85, 7}, {150, 0}},
        .mounds = {{{{-3, 72}, {12, 24}}, 1.4f}, {{{-12, 120}, {9, 17}}, 1.2f}},
        .pits = {{{-4, 72}, {6.5f, 12}}, {{-12, 120}, {5, 10}}},
        .coins = {{45, 100}}, .prizes = {{-13, 94}}});

    // Go round the lake, or take the ramp at speed for the prize beyond it.
    AddSection(book, {.name = "FireJump", .region = &Ash(), .length = 135,
        .slope = {{0, 26}, {18, 33}, {58, 23}, {90, 23}, {135, 26}},
        .line = {{0, 0}, {55, -7}, {85, -7}, {135, 0}},
        .kickers = {{{{5, 50}, {5, 7.5f}}, 2.2f}},
        .lavaPools = {{{6, 71}, {8, 8}}},
        .coins = {{45, 90}}, .prizes = {{5, 118}}});

    // Each roller has its distance and then the two ends of its travel across. The ends alternate
    // sides and leave -5 to 5 between them, less whatever the boulder's own width takes.
    AddSection(book, {.name = "Crushers", .region = &Ash(), .length = 135,
        .rollers = {{50, -15, -5}, {72, 5, 15}, {94, -15, -5, "hard"}, {112, 5, 15, "brutal"}},
        .coins = {{35, 110}}});

    AddSection(book, {.name = "AshToFrost", .region = &Ash(), .nextRegion = &Frost(),
        .slope = {{0, 26}, {60, 31}, {120, 26}},
        .things = {{BouncePad, {7, 85}}},
        .coins = {{30, 85}}, .prizes = {{0, 102}}, .weather = "Snowfall"});
});
// clang-format on

}  // namespace
}  // namespace kerfu::content
