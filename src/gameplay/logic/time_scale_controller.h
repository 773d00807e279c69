#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Owns the time scale during a run: the pause, photo mode, the slow and fast buttons, and a timed
/// slow motion. It goes by real time itself.
class TimeScaleController : public Component {
public:
    static inline Handle<TimeScaleController> instance;

    static void Declare(Fields<TimeScaleController>& type);

    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Pause();
    void UnPause();
    bool IsPaused() const { return paused; }
    void SetScreenShotState();

    void SlowButtonDown();
    void SlowButtonUp() { slowDown = false; }
    void FastButtonDown();
    void FastButtonUp() { speedUp = false; }

    /// Starts a slow motion that eases in, holds for `totalDuration` and eases out. In slow-time
    /// mode the eases come out of that time.
    void SetTimescale(float easeDuration, float totalDuration);
    /// Starts one with the durations of the last.
    void TimeScale() { timescaling = true; }
    void CheckState() { slowTimeMode = false; }

    float minScale = 0.25f;
    float maxScale = 2;
    /// The seconds in which a held button changes the scale by 1.
    float manualDuration = 0.5f;
    /// Makes the slow motion milder, and proof against the slow button.
    bool slowTimeMode = false;
    float slowTimeModeScale = 0.5f;
    float changeDuration = 0.25f;
    float effectDuration = 1.5f;

private:
    void StepSlowMotion();
    void CancelSlowMotion();

    bool paused = false;
    float scaleBeforePause = 1;
    bool screenshotMode = false;
    bool slowDown = false;
    bool speedUp = false;
    bool timescaling = false;
    /// Real seconds into the slow motion.
    float timeCurrent = 0;
};

}  // namespace kerfu
