/*
 * Keeps a static list of playing tweens for each of three update phases and advances one list each
 * time its phase comes round. Play puts a tween at the front of its phase's list and leaves the
 * place in the tween's node, from which Stop can take it out without a search. The manager object
 * only supplies the frame callbacks.
 */
#include "ui/tweens/tween_manager.h"

#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace kerfu {
namespace {

struct PlayingTweens {
    std::list<BaseTween*> tweens;
    /// The one whose turn comes next. Stopping it moves this on, so a tween may stop any other.
    std::list<BaseTween*>::iterator next = tweens.end();
};

PlayingTweens& Playing(BaseTween::UpdateType phase) {
    static std::array<PlayingTweens, 3> lists;
    // Phases are numbered from 1, so phase 1 uses the list at index 0 and phase 3 the last.
    return lists[static_cast<size_t>(phase) - 1];
}

}  // namespace

KERFU_COMPONENT(TweenManager);

void TweenManager::OnCreate() {
    if (instance) return Object()->Destroy();
    instance = this;
    Scenes::KeepAcrossLoads(Object());
}

void TweenManager::Play(BaseTween& tween) {
    if (!instance)
        SceneObject::Create("TweenManager", &Scenes::SurvivorsRoot())->Add<TweenManager>();
    std::list<BaseTween*>& tweens = Playing(tween.updateType).tweens;
    // A tween that is started during a pass lands before the cursor, so its first step waits for
    // the next pass. The node records the phase too, so Stop finds the right list even if
    // updateType has changed since.
    tween.node = {tween.updateType, tweens.insert(tweens.begin(), &tween)};
}

void TweenManager::Stop(BaseTween& tween) {
    const BaseTween::Node node = *std::exchange(tween.node, std::nullopt);
    PlayingTweens& playing = Playing(node.phase);
    if (playing.next == node.place) ++playing.next;
    playing.tweens.erase(node.place);
}

void TweenManager::DoUpdate(BaseTween::UpdateType phase) {
    const float unscaled = Time::InFixedStep() ? Time::FixedStep() : Time::UnscaledDelta();
    PlayingTweens& playing = Playing(phase);
    for (playing.next = playing.tweens.begin(); playing.next != playing.tweens.end();) {
        // The cursor moves on before the call, so a tween that stops itself only erases a place
        // already passed.
        BaseTween& tween = **playing.next++;
        tween.UpdateTween(tween.ignoreTimeScale ? unscaled : Time::Delta());
    }
}

}  // namespace kerfu
