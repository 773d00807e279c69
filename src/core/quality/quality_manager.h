#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Chooses and applies the graphics level. It only falls while the game runs; the next launch tries
/// one step higher, and a new version starts from the top.
class QualityManager : public Component {
public:
    enum class Level { Poor, Low, Medium, High, Ultra, Invalid };

    static void Create();

    int GetLastFrameRate() const { return lastAverageFramerate; }
    void ResetFPS();

    static inline Handle<QualityManager> instance;
    /// A level's settings were applied.
    static inline Event<> onRefresh;
    /// A frame-rate sample is complete.
    static inline Event<> onRefreshFPS;

    /// A change is applied in the next frame.
    Level level = Level::Ultra;
    /// Samples the frame rate, and lowers the level when it is too low.
    bool processFramerate = false;

private:
    void OnUpdate() override;

    void Init();
    void LoadLastLevel();
    void SaveLastLevel() const;
    void UpdateFPS();
    void Process();
    void Refresh();

    Level levelLastProcessed = Level::Invalid;
    int fpsSampledFrames = 0;
    float fpsSampledTime = 0;
    int averageFramerate = 0;
    int lastAverageFramerate = 0;
};

}  // namespace kerfu
