/*
 * Plays a chosen animator state from a random or fixed point whenever the component is enabled,
 * and again at start, where the playback speed is set too.
 */
#include "gameplay/ambient/animation_time_offset.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(AnimationTimeOffset);

void AnimationTimeOffset::Declare(Fields<AnimationTimeOffset>& type) {
    type.Field("stateName", &AnimationTimeOffset::stateName)
        .Field("randomTime", &AnimationTimeOffset::randomTime)
        .Field("time", &AnimationTimeOffset::time)
        .Field("playbackSpeed", &AnimationTimeOffset::playbackSpeed);
}

void AnimationTimeOffset::OnStart() {
    PlayFromOffset();
    Object()->Require<Animator>()->speed = playbackSpeed;
}

void AnimationTimeOffset::PlayFromOffset() const {
    // A random point is drawn afresh on each call, so the one from OnStart replaces the one from
    // OnEnable.
    Object()->Require<Animator>()->Play(stateName, randomTime ? Random::Value() : time);
}

}  // namespace kerfu
