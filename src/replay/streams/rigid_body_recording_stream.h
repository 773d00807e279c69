#pragma once

#include "engine/base/handle.h"
#include "engine/math/vector.h"
#include "replay/timeline/base_recording_stream.h"

namespace kerfu {

class Body;

/// One rigid body: the tuck ball.
class RigidBodyRecordingStream : public BaseRecordingStream {
public:
    struct RigidBodyFrame {
        /// Of the centre of mass.
        Vec3 position;
        Vec3 velocity;
        Quat rotation;
        Vec3 angularVelocity;
    };

    /// Turns the body, and moves it so that its centre of mass lies at `position`.
    static void PlaceByCenterOfMass(Body& body, const Vec3& position, const Quat& rotation);

    void SetTargets(Body* body);

    /// With the velocities of the last sample stored, wherever playback stands.
    void ReturnPhysics() override;
    void Read(BinaryReader& bin) override;

    std::vector<RigidBodyFrame> frames;
    bool bUsingVelocity = true;

private:
    void AddSample() override;
    void Interpolate(size_t sample, float t) override;

    Handle<Body> target;
};

}  // namespace kerfu
