/*
 * Lets time pass for the game by playing it, by skipping the clock, or by pausing and resuming the
 * application.
 */
#include "engine/application.h"
#include "engine/base/time.h"
#include "playtest/command.h"

namespace kerfu::playtest {
namespace {

const Command WAIT("wait", [](Session& session, const Arguments& arguments) {
    session.Wait(arguments.Number(0));
});

const Command CLOCK("clock", [](Session&, const Arguments& arguments) {
    Time::Skip(FromSeconds(arguments.Number(0)));
});

const Command BACKGROUND("background",
                         [](Session&, const Arguments&) { Application::SetPaused(true); });

const Command FOREGROUND("foreground", [](Session& session, const Arguments&) {
    Application::SetPaused(false);
    // Plays a frame at once, so the next command meets a game that has already run since resuming.
    session.Frame();
});

}  // namespace
}  // namespace kerfu::playtest
