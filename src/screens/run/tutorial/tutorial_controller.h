#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kerfu {

class BraskenReplay;
class TutorialScreen;

/// Plays a packaged run as a lesson, with timed notes over it, and then hands the doll to the
/// player.
class TutorialController : public Component {
public:
    static void Declare(Fields<TutorialController>& type);

    /// Makes the lesson's run the next one to be watched. Without one, the tutorial is called off.
    static void LoadTutorialReplay();
    /// At the start of a run.
    static void ApplyTutorialReplay();
    void EndTutorial(bool takeoverControl);

    static inline Handle<TutorialController> instance;
    static inline std::shared_ptr<BraskenReplay> tutorialReplay;
    /// Set it to make a lesson of the next run scene that loads.
    static inline bool bPendingTutorial = false;
    static inline bool bDoingTutorial = false;
    /// With the name of a note.
    static inline Event<const std::string&> onEnableObject;
    static inline Event<const std::string&> onDisableObject;

private:
    enum class DataItemState { BEFORE, DURING, AFTER };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { bDoingTutorial = false; }
    void Reset();
    void SlowTime(bool slow);

    Handle<TutorialScreen> screen;
    std::vector<DataItemState> tutorialDataItemState;
    float timeSinceStart = 0;
    bool bSlowingTime = false;
};

}  // namespace kerfu
