#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Label;

/// An overlay for testing ads: the pacing's state, the last errors, and buttons that ask for an ad.
/// It is hidden until the debug panel switches it on.
class AdsDebugger : public Component {
public:
    static void Declare(Fields<AdsDebugger>& type);

    static void Activate() { SetDebugMode(true); }
    static void DeActivate() { SetDebugMode(false); }

    void TryPlayInterstitial();
    void TryPlayRewarded();

    static inline Handle<AdsDebugger> instance;
    static inline std::function<std::string()> getText;
    static inline std::string lastInterResult;
    static inline std::string lastError;
    static inline bool debugMode = false;

private:
    static void SetDebugMode(bool on);

    void OnCreate() override;
    void OnEnable() override { Init(); }
    void OnUpdate() override;
    void Init();

    Handle<Label> legacyText;
    Handle<SceneObject> buttonPanel;
};

}  // namespace kerfu
