#pragma once

#include <optional>

#include "engine/math/color.h"
#include "ui/screens/ui_screen.h"

namespace kerfu {

class Animator;
class PlayerCostume;
struct GliderData;
struct Sprite;

/// The cave's hub: five tabs over one room, and one action button that they share.
class HomeScreen : public UIScreen {
public:
    /// In the order of the panels under "Screens".
    enum class Tab { Skill, Costume, Start, Egg, Glider };
    using Action = std::function<void()>;

    static void Declare(Fields<HomeScreen>& type);

    /// Without `force`, nothing happens for the tab that is open.
    void GoToScreen(Tab index, bool force);
    /// To the start tab, and from there to the home screen.
    void Back();
    /// `index` is the costume for the shop to show; -1 leaves it.
    void GoToCostumeFocus(bool toShop, int index);
    /// An empty `id` shows the glider in use.
    void GoToGliderFocus(const std::string& id);
    /// Turns the camera back to the current tab.
    void SetCamRig();

    /// Makes the panels and the glider exist before any screen opens.
    void LoadScreenProps();
    /// Puts the equipped glider on display.
    void LoadGlider();
    /// A glider to look at, under `stand`.
    static SceneObject* DisplayGlider(const GliderData& glider, SceneObject* stand);

    // The action button. Without a callback it starts a run.
    void SetDefaultPlayAction() { SetPlayAction({}, ""); }
    void SetPlayAction(Action callback, const std::string& text);
    void SetCustomAction(Action callback, const std::string& text, std::shared_ptr<Sprite> icon);
    void SetCoinAction(Action callback, int price);
    void HideAction();

    /// Leaves the cave for a run.
    void Exit();

    static inline Handle<HomeScreen> instance;
    /// The tab that visits open on, and for the glider tab the glider to show once.
    static inline Tab startTabScreen = Tab::Start;
    static inline int startTabScreenContextIndex = -1;

    Tab screenIndex = Tab::Start;
    bool exiting = false;
    Handle<Animator> playerDollAnimator;
    Handle<PlayerCostume> playerDollCostumeSystem;

private:
    void ScreenAwake() override;
    void OnEnable() override;
    void OnStart() override;

    SceneObject* Panel(Tab tab) const;
    SceneObject* TabButton(Tab tab) const;
    void ShowAction(Action callback, const std::string& text, std::shared_ptr<Sprite> icon);
    void OnClick_Action();
    void OnUpdate() override;
    Routine RunOut();

    std::array<float, 5> cameraScreenYaws{};
    Handle<SceneObject> cameraBasePosition;
    /// Seconds, beyond the first, that the fade to a run takes.
    float screenTransitionSpeed = 0;
    Handle<SceneObject> playerDoll;
    Handle<SceneObject> exitPoint;
    Handle<SceneObject> gliderSpawn;

    Handle<SceneObject> actionButton;
    std::shared_ptr<Sprite> playIcon;
    Action actionCallback;
    Handle<SceneObject> activeGlider;
    bool hasOpenedTab = false;
};

}  // namespace kerfu
