/*
 * Blends a doll's limbs from a sampled start pose to the rotations of a ball pose. `Bind` comes
 * first and drops earlier samples; both samplings must precede `Blend`, which turns the bones but
 * keeps their start positions.
 */
#include "gameplay/player/tuck_pose.h"

#include "engine/animation/animator.h"

namespace kerfu {
namespace {

// The doll's root and its main body stay as they are: the sphere carries them.
constexpr size_t FIRST_BLENDED = 2;

}  // namespace

void TuckPose::Bind(SceneObject& doll) {
    const std::vector<SceneObject*> objects = doll.Descendants();
    bones.clear();
    for (size_t i = FIRST_BLENDED; i < objects.size(); ++i) bones.push_back({.object = objects[i]});
}

// This leaves the doll itself in the ball pose, so a ragdoll pose sampled right afterwards would
// be that pose.
void TuckPose::SampleAnimstate(Animator& animator, std::string_view state, float time) {
    StrikePose(animator, state, time);
    for (Bone& bone : bones) {
        if (bone.object) bone.tuckedRotation = bone.object->LocalRotation();
    }
}

void TuckPose::SampleRagdollPose() {
    for (Bone& bone : bones) {
        if (!bone.object) continue;
        bone.startPosition = bone.object->LocalPosition();
        bone.startRotation = bone.object->LocalRotation();
    }
}

void TuckPose::Blend(float progress) const {
    for (const Bone& bone : bones) {
        if (!bone.object) continue;
        bone.object->SetLocalPose(bone.startPosition,
                                  Slerp(bone.startRotation, bone.tuckedRotation, progress));
    }
}

void StrikePose(Animator& animator, std::string_view state, float time) {
    animator.SetEnabled(true);
    animator.Play(state, time);
    // Evaluates with no time passing, before the animator goes off, so callers can read the pose
    // at once.
    animator.Evaluate(0);
    animator.SetEnabled(false);
}

}  // namespace kerfu
