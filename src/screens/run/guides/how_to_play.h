#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace kerfu {

class Image;
class ScrollView;
struct Sprite;

/// The pages of instructions that the player swipes through: the template "UI/HowToPlay", one to a
/// scene. Activating its object opens them too.
class HowToPlay : public Component {
public:
    static void Declare(Fields<HowToPlay>& type);

    /// `onDone` is for showing, and runs once when the pages are closed.
    static void SetActive(bool value, std::function<void()> onDone = {});
    static bool GetActive();

    /// Scrolls to a page.
    void SetFocus(int screenIndex);
    int CurrentItem() const { return currentItem; }

    /// Set once the pages have been opened.
    static inline Handle<HowToPlay> instance;

private:
    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnUpdate() override;
    void Reset();
    void BackPressed() { SetActive(false); }
    void Turn(int pages) { SetFocus(currentItem + pages); }
    void SwitchTab();
    void Focus(int screenIndex);
    bool CheckFocus(int screenIndex) const;
    float ContentX() const;
    void SetContentX(float x);
    int LastPage() const { return static_cast<int>(tabs.size()) - 1; }

    /// What `snapSpeed` gains in a second of real time.
    float snapForce = 20;
    /// Canvas units a second, below which the pages snap.
    float velocityToSnap = 200;
    std::shared_ptr<Sprite> selectedTabImage;
    std::shared_ptr<Sprite> originalSprite;

    std::function<void()> onDone;
    Handle<SceneObject> backButton;
    Handle<ScrollView> scrollView;
    std::vector<Handle<Image>> tabs;
    Handle<SceneObject> finger;
    int currentItem = 0;
    bool isSnapped = false;
    bool isAutoScrolling = false;
    /// Canvas units a frame.
    float snapSpeed = 0;
};

}  // namespace kerfu
