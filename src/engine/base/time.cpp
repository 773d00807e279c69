/*
 * Moves the game clocks on once a frame and deals out physics steps until the physics clock has
 * caught up. `BeginFrame` must come first, then `NextFixedStep` until it returns false; while it
 * returns true, `Now` and `Delta` answer with the physics clock and step. The real clock and the
 * calendar are worked out when asked for, from the system's clocks plus the skipped ticks, or from
 * the ticks alone once the clock is virtual.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <atomic>

namespace kerfu {
namespace {

// Seconds. A longer frame slows the game down rather than asking physics to catch up, which would
// make the next frame longer still.
constexpr float MAX_DELTA = 0.1f;

// Seconds. Keeps rounding from turning one physics step a frame into none and then two.
constexpr double STEP_TOLERANCE = 1e-6;

const auto LAUNCH = std::chrono::steady_clock::now();

// Summed as doubles: after three hours a float moves in steps of about a millisecond, and the
// rounding of each frame would add up.
double scaledTime = 0;
double unscaledTime = 0;
double physicsTime = 0;
float scaledDelta = 0;
float unscaledDelta = 0;
float timeScale = 1;
float fixedStep = 1.0f / 60;
bool inFixedStep = false;
int64_t frameCount = 0;
int targetFrameRate = 60;

std::atomic<bool> isVirtual = false;
std::atomic<int64_t> addedTicks = 0;
DateTime virtualStart;

}  // namespace

float Time::Now() {
    return static_cast<float>(inFixedStep ? physicsTime : scaledTime);
}

float Time::Delta() {
    return inFixedStep ? fixedStep : scaledDelta;
}

float Time::UnscaledNow() {
    return static_cast<float>(unscaledTime);
}

float Time::UnscaledDelta() {
    return unscaledDelta;
}

double Time::Real() {
    TimeSpan passed(addedTicks);
    if (!isVirtual)
        passed += std::chrono::floor<TimeSpan>(std::chrono::steady_clock::now() - LAUNCH);
    return ToSeconds(passed);
}

DateTime Time::UtcNow() {
    if (isVirtual) return virtualStart + TimeSpan(addedTicks);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + std::chrono::floor<TimeSpan>(sinceEpoch) + TimeSpan(addedTicks);
}

int64_t Time::FrameCount() {
    return frameCount;
}

float Time::Scale() {
    return timeScale;
}

void Time::SetScale(float scale) {
    timeScale = std::max(0.0f, scale);
}

float Time::FixedStep() {
    return fixedStep;
}

void Time::SetFixedStep(float seconds) {
    fixedStep = seconds;
}

bool Time::InFixedStep() {
    return inFixedStep;
}

float Time::FixedStepFraction() {
    // With a step of 0.02, a frame at 1.05 and physics at 1.04 give 0.5. The step tolerance can
    // put physics slightly ahead, which the clamp turns into 0.
    return std::clamp(static_cast<float>(scaledTime - physicsTime) / fixedStep, 0.0f, 1.0f);
}

int Time::TargetFrameRate() {
    return targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

void Time::UseVirtualClock(DateTime start) {
    virtualStart = start;
    addedTicks = 0;
    // Set last, so that a thread in `UtcNow` that sees the flag also sees the new start.
    isVirtual = true;
}

void Time::Skip(TimeSpan span) {
    addedTicks += span.count();
}

void Time::BeginFrame(float elapsed) {
    if (isVirtual) Skip(FromSeconds(elapsed));
    ++frameCount;
    unscaledDelta = elapsed;
    unscaledTime += elapsed;
    // A frame of 0.25 s at scale 0.5 adds 0.25 to the unscaled clock but 0.05 to the scaled one.
    scaledDelta = std::min(elapsed, MAX_DELTA) * timeScale;
    scaledTime += scaledDelta;
}

bool Time::NextFixedStep() {
    // Without the test of the delta, a step shortened while the game is paused could fall due and
    // move physics.
    inFixedStep = scaledDelta > 0 && physicsTime + fixedStep <= scaledTime + STEP_TOLERANCE;
    if (inFixedStep) physicsTime += fixedStep;
    return inFixedStep;
}

}  // namespace kerfu
