#include "core/game_manager.h"
#include "engine/base/enum_names.h"
#include "playtest/command.h"
#include "screens/frontend/cave_screen_manager.h"
#include "screens/frontend/home_screen.h"

namespace kerfu::playtest {
namespace {

const StateFields CAVE([](Json& state) {
    if (!CaveScreenManager::instance) return;
    state["screen"] = EnumName(CaveScreenManager::instance->CurrentScreen());
    state["tab"] = EnumName(HomeScreen::instance->screenIndex);
});

}  // namespace
}  // namespace kerfu::playtest
