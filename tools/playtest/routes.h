#pragma once

#include <optional>

#include "playtest/session.h"
#include "ui/screens/game_screen_manager.h"

namespace kerfu::playtest {

// The ways that commands such as `start-run` find through the game's screens.

/// What can stand in the way anywhere, dealt with as a player would: a fade is waited out, the age
/// question is answered (30) and the rating prompt declined. False when none of them was there.
bool HandleInterruption(Session& session);

/// Takes a step, then looks again, until `arrived`; fails with `failure` after many steps.
void FollowRoute(Session& session, bool (*arrived)(), void (*step)(Session&), const char* failure);

/// The run scene's screen while it is shown: none outside the run scene, nor while the camera
/// swings in behind the doll.
std::optional<GameScreenManager::Screen> ShownRunScreen();

}  // namespace kerfu::playtest
