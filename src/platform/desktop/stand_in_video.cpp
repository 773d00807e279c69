/*
 * Builds the card from a template, lets it run for `seconds` of real time, then removes it and
 * calls back. `playing` and the swallowed input last from OnEnable to OnDisable.
 */
#include "platform/desktop/stand_in_video.h"

#include "engine/base/time.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace kerfu {

KERFU_COMPONENT(StandInVideo);

void StandInVideo::Declare(Fields<StandInVideo>& type) {
    type.Field("seconds", &StandInVideo::seconds)
        .Field("countdown", &StandInVideo::countdown)
        .Field("progress", &StandInVideo::progress);
}

void StandInVideo::Play(std::function<void()> onFinished) {
    SceneObject* card = Instantiate(Templates::Require("Desktop/StandInVideo"));
    Scenes::KeepAcrossLoads(card);
    card->Require<StandInVideo>()->onFinished = std::move(onFinished);
}

void StandInVideo::OnEnable() {
    playing = true;
    startTime = Time::Real();
    Input::SetSwallowed(true);
    // Fills in the label and bar at once, without waiting for the first update.
    OnUpdate();
}

void StandInVideo::OnUpdate() {
    const auto played = static_cast<float>(Time::Real() - startTime);
    if (played < seconds) {
        // Rounded up, so 0 never shows: at 1.2 of 4 seconds the label says 3 and the bar's right
        // anchor is 0.3.
        countdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds - played))));
        progress->SetAnchors({0, 0}, {played / seconds, 1});
        return;
    }
    // Comes before the callback, which may show another ad: StandInAds refuses one while `playing`
    // is set.
    Object()->SetActive(false);
    Object()->Destroy();
    if (onFinished) onFinished();
}

void StandInVideo::OnDisable() {
    playing = false;
    Input::SetSwallowed(false);
}

}  // namespace kerfu
