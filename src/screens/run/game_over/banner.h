#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/handle.h"

namespace kerfu {

class Button;
class SceneObject;

/// One offer that the game-over screen might make. Its object has a child "OnAppear", and perhaps
/// "OnConsume" for when the offer has been used; each has a "Text".
class GameOverBanner {
public:
    using Check = std::function<bool(GameOverBanner&)>;
    using Message = std::optional<std::string>;

    GameOverBanner(SceneObject* root, std::function<void()> onClick, Check eligibilityCheck);

    /// Its remote switch is on, and it makes sense now. Asking may change its texts.
    bool Eligible();
    /// It has been placed in a slot.
    bool Active() const;
    /// Shows each state that has a message. An empty message keeps the text.
    void SetFillState(const Message& onAppearMessage, const Message& onConsumeMessage);
    void SetVisibleState(bool showOnAppear);
    /// Plays its entrance again.
    void Flash();
    void SetActive(bool on);
    void OnClick();

    const std::string ID;
    const Handle<SceneObject> root;
    const Handle<Button> button;

private:
    void ShowState(std::string_view state, const Message& message);

    Handle<SceneObject> home;
    std::function<void()> onClick;
    Check eligibilityCheck;
};

/// Takes turns among its banners, from one death to the next.
class GameOverBannerGroup {
public:
    using Banners = std::vector<std::shared_ptr<GameOverBanner>>;

    static constexpr int NUM_BANNER_SLOTS = 3;
    static constexpr int AS_MANY_AS_FIT = -1;

    /// The turn carries on while the number of banners stays the same.
    void Setup(Banners newBanners);
    /// Tries each banner at most once. `bannerTally` counts the slots that are taken.
    void Evaluate(int& bannerTally, const std::function<void(GameOverBanner&)>& addBanner,
                  int requestedAmount);
    void Shuffle();

private:
    Banners banners;
    std::vector<int> indices;
    /// The place in `indices` whose turn is next.
    int lastBannerIndex = 0;
};

}  // namespace kerfu
