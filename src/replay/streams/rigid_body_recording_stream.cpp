/*
 * Samples one body's pose and velocities, and moves the body between samples in playback.
 * Positions are of the centre of mass, and PlaceByCenterOfMass converts them back to a pose of the
 * object. The flag bUsingVelocity decides both what playback applies and which of two layouts Read
 * expects, so it must be set before reading.
 */
#include "replay/streams/rigid_body_recording_stream.h"

#include "engine/physics/body.h"
#include "replay/file/replay_functions.h"

namespace kerfu {

void RigidBodyRecordingStream::PlaceByCenterOfMass(Body& body, const Vec3& position,
                                                   const Quat& rotation) {
    // The centre's local offset turns with the body before it is taken off. With an offset of (0,
    // 1, 0) and half a turn about z, a centre at (0, 5, 0) puts the object at (0, 6, 0).
    body.Object()->SetPose(position - rotation * body.LocalCenterOfMass(), rotation);
}

void RigidBodyRecordingStream::SetTargets(Body* body) {
    target = body;
}

void RigidBodyRecordingStream::AddSample() {
    frames.push_back({target->CenterOfMass(), target->velocity, target->Object()->Rotation(),
                      target->angularVelocity});
}

void RigidBodyRecordingStream::Interpolate(size_t sample, float t) {
    const RigidBodyFrame& from = frames[sample];
    const RigidBodyFrame& to = frames[sample + 1];
    PlaceByCenterOfMass(*target, ReplayFunctions::Interpolate(from.position, to.position, t),
                        ReplayFunctions::Interpolate(from.rotation, to.rotation, t));
    // Without velocities only the pose is driven.
    if (!bUsingVelocity) return;
    target->velocity = ReplayFunctions::Interpolate(from.velocity, to.velocity, t);
    target->angularVelocity =
        ReplayFunctions::Interpolate(from.angularVelocity, to.angularVelocity, t);
}

void RigidBodyRecordingStream::ReturnPhysics() {
    target->kinematic = false;
    // The body is released from kinematic even when there are no stored velocities to give it.
    if (!bUsingVelocity || frames.empty()) return;
    target->velocity = frames.back().velocity;
    target->angularVelocity = frames.back().angularVelocity;
}

void RigidBodyRecordingStream::Read(BinaryReader& bin) {
    if (bin.Read<uint16_t>() != SAVE_FILE_VERSION) return;
    const std::vector<float> timestamps = ReadTimeStamps(bin);
    if (timestamps.empty()) return;

    const auto positions = ReplayFunctions::DecodePositions(bin, timestamps);
    // In this layout the rotations are a run of their own, at 16 bits a component.
    if (!bUsingVelocity) {
        const auto rotations = ReplayFunctions::DecodeRotations(bin, timestamps);
        for (size_t i = 0; i < positions.size(); ++i)
            frames.push_back({positions[i], {}, rotations[i], {}});
        return;
    }
    const auto velocities = ReplayFunctions::DecodeVelocities(bin, timestamps.size());
    const Vec3 min = ReplayFunctions::ReadVector3(bin);
    const Vec3 max = ReplayFunctions::ReadVector3(bin);
    for (size_t i = 0; i < positions.size(); ++i) {
        // Here rotation and spin share one nine-byte record a sample, with 12 bits a component.
        const auto turn = ReplayFunctions::DecodeRotAndAngVel(bin, min, max);
        frames.push_back({positions[i], velocities[i], turn.rotation, turn.angularVelocity});
    }
}

}  // namespace kerfu
