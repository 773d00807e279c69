#pragma once

#include "engine/base/handle.h"
#include "engine/math/vector.h"
#include "replay/timeline/base_recording_stream.h"

namespace kerfu {

class GliderController;

/// The glider, and how its pilot leans.
class GliderRecordingStream : public BaseRecordingStream {
public:
    struct GliderFrame {
        /// Of the centre of mass.
        Vec3 position;
        Quat rotation;
        Vec3 velocity;
        float steering = 0;
        float pilotY = 0;
    };

    void SetTargets(GliderController* glider);
    void Read(BinaryReader& bin) override;

    std::vector<GliderFrame> frames;

private:
    void AddSample() override;
    void Interpolate(size_t sample, float t) override;

    Handle<GliderController> target;
};

}  // namespace kerfu
