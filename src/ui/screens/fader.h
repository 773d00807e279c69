#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Image;

/// Blacks the view out and back, together with the sound, in real time.
class Fader : public Component {
public:
    static void Declare(Fields<Fader>& type);

    /// Each first ends a fade that is under way. The handle can be awaited.
    RoutineHandle FadeOut(float fadeTime, bool fadeSound, std::function<void()> onComplete = {});
    RoutineHandle FadeIn(float fadeTime, bool fadeSound, std::function<void()> onComplete = {});

    /// 0 is clear and 1 is black.
    void SetFadeLevel(float value);
    /// Jumps to the end of the running fade, and runs its callback.
    void AbortFadeInProgress();
    bool IsFading() const { return fadeInProgress; }
    bool IsBlack() const;

    static inline Handle<Fader> instance;

private:
    void OnCreate() override;

    RoutineHandle StartFade(bool in, float fadeTime, bool fadeSound,
                            std::function<void()> onComplete);
    Routine FadeCo(float fadeTime);
    void Finish();

    Handle<Image> image;
    bool fadeInProgress = false;
    bool fadeIn = false;
    bool fadeVolume = true;
    std::function<void()> onCompleteCB;
};

}  // namespace kerfu
