#pragma once

#include "engine/base/handle.h"
#include "replay/file/replay_functions.h"
#include "replay/timeline/base_recording_stream.h"

namespace kerfu {

class Body;

/// The tumbling doll: where its main body is, and how each limb is turned.
class RagdollRecordingStream : public BaseRecordingStream {
public:
    struct RagdollFrame {
        using Bone = ReplayFunctions::RotationSample;

        std::vector<Bone> limbs;
        Vec3 rootBonePosition;
        Vec3 rootBoneVelocity;
    };

    /// `limbs` are in the doll's fixed order, parents first.
    void SetTargets(Body* mainBody, std::vector<Handle<Body>> limbs);

    void ReturnPhysics() override;
    void Read(BinaryReader& bin) override;

    std::vector<RagdollFrame> frames;
    /// Each limb's velocity at the last sample.
    std::vector<Vec3> ragdollFinalVelocities;

private:
    void AddSample() override;
    void Interpolate(size_t sample, float t) override;
    void FinishedPlayback() override;

    Handle<Body> target;
    std::vector<Handle<Body>> targetLimbs;
};

}  // namespace kerfu
