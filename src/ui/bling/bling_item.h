#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class ItemBlinger;

/// One icon of an `ItemBlinger`. It is active only while it flies.
class BlingItem : public Component {
public:
    void BlingToPoint(ItemBlinger* owner, const Vec3& startPos, const Vec3& burstPos,
                      float afterBurstDelay, const Vec3& endPos, int worth);

private:
    void OnUpdate() override;

    Handle<ItemBlinger> blinger;
    Vec3 start;
    Vec3 burst;
    Vec3 end;
    int value = 1;
    bool burstComplete = false;
    /// Seconds still to wait after the burst, and seconds into the current move.
    float delay = 0;
    float lerp = 0;
};

}  // namespace kerfu
