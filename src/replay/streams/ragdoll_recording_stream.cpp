/*
 * Samples a doll's root position and velocity with the rotation and spin of its limbs, and in
 * playback poses the limbs as kinematic bodies. Limbs are matched by index alone, so targets,
 * frames and final velocities must share one order. The final velocities are kept apart from the
 * frames, and are given to the limbs when playback hands the doll back to the simulation.
 */
#include "replay/streams/ragdoll_recording_stream.h"

#include "core/data/costume_part.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace kerfu {

void RagdollRecordingStream::SetTargets(Body* mainBody, std::vector<Handle<Body>> limbs) {
    target = mainBody;
    targetLimbs = std::move(limbs);
}

void RagdollRecordingStream::AddSample() {
    RagdollFrame& frame = frames.emplace_back();
    frame.rootBonePosition = target->Object()->Position();
    frame.rootBoneVelocity = target->velocity;
    frame.limbs.reserve(targetLimbs.size());
    // Rebuilt at each sample, so that what remains after recording belongs to the last one.
    ragdollFinalVelocities.clear();
    for (const Body* limb : targetLimbs) {
        frame.limbs.push_back({limb->Object()->Rotation(), limb->angularVelocity});
        ragdollFinalVelocities.push_back(limb->velocity);
    }
}

void RagdollRecordingStream::Interpolate(size_t sample, float t) {
    const RagdollFrame& from = frames[sample];
    const RagdollFrame& to = frames[sample + 1];
    target->Object()->SetPosition(
        ReplayFunctions::Interpolate(from.rootBonePosition, to.rootBonePosition, t));
    target->velocity = ReplayFunctions::Interpolate(from.rootBoneVelocity, to.rootBoneVelocity, t);
    // Each frame must hold at least as many limbs as there are targets.
    for (size_t i = 0; i < targetLimbs.size(); ++i) {
        Body& limb = *targetLimbs[i];
        limb.Object()->SetRotation(
            ReplayFunctions::Interpolate(from.limbs[i].rotation, to.limbs[i].rotation, t));
        limb.angularVelocity = Vec3(0);
        // A kinematic limb isn't moved by the simulation, which would otherwise pull against the
        // pose set here. ReturnPhysics undoes it.
        limb.kinematic = true;
    }
}

void RagdollRecordingStream::FinishedPlayback() {
    // This must come first: it calls ReturnPhysics, so the limbs are no longer kinematic when they
    // get their velocities below.
    BaseRecordingStream::FinishedPlayback();
    if (!bReturnPhysics) return;
    for (size_t i = 0; i < ragdollFinalVelocities.size(); ++i) {
        targetLimbs[i]->velocity = ragdollFinalVelocities[i];
    }
}

void RagdollRecordingStream::ReturnPhysics() {
    for (Body* limb : targetLimbs) limb->kinematic = false;
    for (Collider* collider : target->Object()->GetAllInChildren<Collider>())
        collider->SetEnabled(true);
}

void RagdollRecordingStream::Read(BinaryReader& bin) {
    // Another version leaves the stream without samples, and doesn't throw.
    if (bin.Read<uint16_t>() != SAVE_FILE_VERSION) return;
    const std::vector<float> timestamps = ReadTimeStamps(bin);
    if (timestamps.empty()) return;

    // The range of the angular velocities, shared by all limbs and samples.
    const Vec3 min = ReplayFunctions::ReadVector3(bin);
    const Vec3 max = ReplayFunctions::ReadVector3(bin);
    const size_t limbCount = bin.Read<uint16_t>();
    // Interpolate indexes limbs without a check, so the count has to match exactly.
    if (limbCount != CostumePart::LIMB_COUNT) throw FormatError("the replay is of another doll");
    const auto positions = ReplayFunctions::DecodePositions(bin, timestamps);
    const auto velocities = ReplayFunctions::DecodeVelocities(bin, timestamps.size());
    for (size_t i = 0; i < timestamps.size(); ++i) {
        RagdollFrame& frame = frames.emplace_back(RagdollFrame{{}, positions[i], velocities[i]});
        frame.limbs.resize(limbCount);
        // The limbs of one sample lie together, nine bytes each, before those of the next.
        for (auto& bone : frame.limbs) bone = ReplayFunctions::DecodeRotAndAngVel(bin, min, max);
    }
    // The format scales these by the range of the spins, odd as that is.
    ragdollFinalVelocities.resize(limbCount);
    // These stand once, after all the samples, as 16-bit fractions and not 12-bit steps.
    for (Vec3& velocity : ragdollFinalVelocities)
        velocity = ReplayFunctions::ReadVector3(bin, min, max);
}

}  // namespace kerfu
