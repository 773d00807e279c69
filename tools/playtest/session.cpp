/*
 * Runs the game one fixed frame of 1/60 second at a time and notes what each cost. Wait and
 * WaitUntil advance time through Frame alone, so errors logged by the game surface there as a
 * Failure.
 */
#include "playtest/session.h"

#include <chrono>

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/base/workers.h"
#include "engine/engine.h"
#include "engine/math/scalar.h"
#include "engine/render/graphics.h"

namespace kerfu::playtest {

void Session::Frame() {
    if (Application::IsPaused()) {
        // A paused game gets neither simulation, record nor event, but its clock is still moved
        // on.
        Time::Skip(FromSeconds(FRAME_SECONDS));
        return;
    }
    Workers::WaitUntilIdle();  // Virtual time must not outrun the disk.

    const auto start = std::chrono::steady_clock::now();
    const auto millisecondsSoFar = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    FrameRecord record;
    Engine::Simulate(FRAME_SECONDS);
    record.simMs = millisecondsSoFar();
    if (options.render) {
        Draw();
        record.triangles = Graphics::LastStats().triangles;
        record.drawCalls = Graphics::LastStats().drawCalls;
    }
    record.frameMs = millisecondsSoFar();
    frames.push_back(record);

    // Raised before the error check, so an error logged by a listener fails this same frame.
    onFrameEnded.Raise();
    if (Log::ErrorCount() > 0) throw Failure("the game logged an error");
}

void Session::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tried before the first frame and again after the last; 0.2 seconds allow 12
    // frames.
    for (int left = RoundToInt(seconds / FRAME_SECONDS); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Session::Draw() {
    if (!Engine::Draw()) throw Failure("this machine can't draw");
    Graphics::Finish();
}

}  // namespace kerfu::playtest
