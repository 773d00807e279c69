#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace kerfu {

/// The engine's clocks, in seconds. All but the real clock and the calendar stand still within a
/// frame.
class Time {
public:
    /// Scaled game time. Inside a physics step: the physics clock and the fixed step.
    static float Now();
    static float Delta();

    static float UnscaledNow();
    static float UnscaledDelta();

    /// Time since launch, which also passes while the application is paused. Safe from any thread.
    static double Real();

    /// The calendar. Safe from any thread.
    static DateTime UtcNow();

    static int64_t FrameCount();

    static float Scale();
    /// Takes effect from the next frame. Negative values count as 0.
    static void SetScale(float scale);

    static float FixedStep();
    static void SetFixedStep(float seconds);
    static bool InFixedStep();
    /// How far the frame lies past the last physics step, from 0 to 1.
    static float FixedStepFraction();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// From now on the real clock and the calendar move only with frames and `Skip`.
    static void UseVirtualClock(DateTime start);
    /// Moves the real clock and the calendar on, as if the game had been away.
    static void Skip(TimeSpan span);

private:
    friend class Engine;

    static void BeginFrame(float elapsed);
    /// Enters the next physics step that is due in this frame, or leaves the last and says no.
    static bool NextFixedStep();
};

}  // namespace kerfu
