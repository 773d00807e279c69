#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace kerfu {

class Animator;

/// Curls a doll's limbs from wherever they are into the ball pose.
class TuckPose {
public:
    /// Takes note of the doll's active objects.
    void Bind(SceneObject& doll);

    /// Learns the ball pose from a state of the doll's animator, at a time from 0 to 1.
    void SampleAnimstate(Animator& animator, std::string_view state, float time);
    /// Remembers the present pose as the start of the blend.
    void SampleRagdollPose();
    void Blend(float progress) const;

private:
    struct Bone {
        Handle<SceneObject> object;
        Vec3 startPosition;
        Quat startRotation;
        Quat tuckedRotation;
    };

    std::vector<Bone> bones;
};

/// Puts a doll into a pose of its animator, and leaves the animator off.
void StrikePose(Animator& animator, std::string_view state, float time);

}  // namespace kerfu
