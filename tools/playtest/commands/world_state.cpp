/*
 * Collects the names of world sections as they are added, in that order, and reports them with the
 * world's seed and theme flags.
 */
#include "playtest/command.h"
#include "world/theme/theme_info.h"
#include "world/world_builder.h"
#include "world/world_section.h"

namespace kerfu::playtest {
namespace {

/// The sections that `placedBy` has placed, which outlast their recycling here.
std::vector<std::string> placed;
Handle<WorldBuilder> placedBy;

void Note(WorldSection* section) {
    // A different builder means another world, whose list starts empty.
    if (placedBy != WorldBuilder::instance.Get()) placed.clear();
    placedBy = WorldBuilder::instance;
    placed.push_back(section->Object()->Name());
}

const SetUpStep WATCH_SECTIONS([](Session&) {
    WorldBuilder::onWorldSectionAdded.Subscribe(Note).Detach();
});

const StateFields WORLD_STATE([](Json& state) {
    if (!WorldBuilder::instance) return;
    state["worldSeed"] = WorldBuilder::rngSeed;
    state["themeStates"] = ThemeInfo::Current().stateFlags;
    // Without a `placedBy` the list is empty, whatever names `placed` still holds.
    state["sections"] = placedBy ? placed : std::vector<std::string>();
});

}  // namespace
}  // namespace kerfu::playtest
