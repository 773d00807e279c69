/*
 * Samples a glider's pose, velocity, steering and pilot height, and blends between neighbouring
 * samples in playback. Positions are those of the centre of mass, so playback goes through
 * PlaceByCenterOfMass to find where the object itself belongs. Read fills the same frames from a
 * file, where each quantity is stored as a separate run.
 */
#include "replay/streams/glider_recording_stream.h"

#include "engine/physics/body.h"
#include "gameplay/glider/glider_controller.h"
#include "replay/file/replay_functions.h"
#include "replay/streams/rigid_body_recording_stream.h"

namespace kerfu {

void GliderRecordingStream::SetTargets(GliderController* glider) {
    target = glider;
}

void GliderRecordingStream::AddSample() {
    frames.push_back({target->rBody->CenterOfMass(), target->Object()->Rotation(),
                      target->velocityVector, target->steerInput, target->currentPilotY});
}

void GliderRecordingStream::Interpolate(size_t sample, float t) {
    const GliderFrame& from = frames[sample];
    // The base class stops interpolating at a span's last sample, so the next one exists and
    // belongs to the same span.
    const GliderFrame& to = frames[sample + 1];
    RigidBodyRecordingStream::PlaceByCenterOfMass(
        *target->rBody, ReplayFunctions::Interpolate(from.position, to.position, t),
        ReplayFunctions::Interpolate(from.rotation, to.rotation, t));
    target->velocityVector = ReplayFunctions::Interpolate(from.velocity, to.velocity, t);
    target->steerInput = Lerp(from.steering, to.steering, t);
    target->currentPilotY = Lerp(from.pilotY, to.pilotY, t);
}

void GliderRecordingStream::Read(BinaryReader& bin) {
    bin.Read<uint16_t>();  // The version.
    const std::vector<float> timestamps = ReadTimeStamps(bin);
    // A stream without samples ends here, so none of the runs below are read.
    if (timestamps.empty()) return;

    const auto positions = ReplayFunctions::DecodePositions(bin, timestamps);
    const auto rotations = ReplayFunctions::DecodeRotations(bin, timestamps);
    const auto velocities = ReplayFunctions::DecodeVelocities(bin, timestamps.size());
    const auto steering = ReplayFunctions::ReadFloatArray(bin);
    const auto pilotY = ReplayFunctions::ReadFloatArray(bin);
    // Longer lists pass and their surplus is ignored. With 10 timestamps, lists of 10 and 9 items
    // throw, as the loop below would index past the end.
    if (std::min(steering.size(), pilotY.size()) < timestamps.size()) {
        throw FormatError("the glider's lists are shorter than its stream");
    }
    for (size_t i = 0; i < timestamps.size(); ++i) {
        frames.push_back({positions[i], rotations[i], velocities[i], steering[i], pilotY[i]});
    }
}

}  // namespace kerfu
