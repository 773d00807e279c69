/*
 * Registers two recipes per section, one for its model and one for its template. Before the
 * template is written, CheckFairness gathers pits, lava, harmful things and rollers as patches and
 * throws if one starts too early or comes too near the good line; the model recipe makes no such
 * check.
 */
#include "recipes/track/section_plan.h"

#include <fmt/format.h>

#include "recipes/track/section_model.h"
#include "recipes/track/section_template.h"

namespace kerfu::content {
namespace {

/// Metres between the good line and the edge of anything that kills or blocks.
constexpr float CLEARANCE = 2;
/// Metres at a section's start that stay clear, to give the player time to see what is coming.
constexpr float RUN_UP = 25;

float RadiusOf(Thing::Kind kind) {
    switch (kind) {
        case Thing::Spikes: return 3;
        case Thing::Tornado: return 4.5f;
        case Thing::Whirlpool: return 5;
        case Thing::Obstacle: return 2.8f;
        default: return 0;
    }
}

void CheckFairness(const SectionPlan& plan) {
    std::vector<Patch> dangers = plan.pits;
    dangers.insert(dangers.end(), plan.lavaPools.begin(), plan.lavaPools.end());
    for (const Thing& thing : plan.things) {
        if (RadiusOf(thing.kind) > 0) dangers.push_back({thing.place, Vec2(RadiusOf(thing.kind))});
    }
    for (const Roller& roller : plan.rollers) {
        // The sweep plus the boulder's own 2.4 m: from -10 to 10 gives a radius of 12.4 about 0.
        dangers.push_back({{(roller.from + roller.to) / 2, roller.z},
                           {std::abs(roller.to - roller.from) / 2 + 2.4f, 2.4f}});
    }
    for (const Patch& danger : dangers) {
        // A pit centred at 30 with a radius of 6 starts at 24 and is refused.
        bool fair = danger.centre.y - danger.radii.y >= RUN_UP;
        const Patch padded{danger.centre, danger.radii + CLEARANCE};
        for (float z = 0; z < plan.length; ++z) fair = fair && padded.Reach({plan.line(z), z}) >= 1;
        if (!fair) {
            throw std::runtime_error(
                fmt::format("the hazard at {}, {} is too early or on the good line",
                            danger.centre.x, danger.centre.y));
        }
    }
}

}  // namespace

void AddSection(Cookbook& book, const SectionPlan& plan) {
    // The plan is captured by value, so a recipe can run after the caller's plan is gone.
    book.Add("Models/Sections/" + plan.name, [plan] { return SectionModel(Terrain(plan)); });
    book.Add("Game/Sections/" + plan.name, [plan] {
        CheckFairness(plan);
        return Template{SectionTemplate(Terrain(plan)).dump(1)};
    });
}

}  // namespace kerfu::content
