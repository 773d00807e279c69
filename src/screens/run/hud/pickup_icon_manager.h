#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kerfu {

class Pickup;

/// Points at the power-ups and eggs ahead, until they are near enough to be seen for themselves.
class PickupIconManager : public Component {
public:
    void TrackPickup(const Pickup* pickup);
    void StopTrackingPickup(const Pickup* pickup);

    /// Moves each bubble, nearest pickup first, sideways off those before it that it would cover:
    /// away from them, so that it lands at least `spacing` from their tips.
    static void SpreadApart(std::vector<Vec2>& nearestFirst, float spacing);

private:
    struct PickupTrackingInfo {
        void ScaleOut();

        Handle<SceneObject> pickup;
        Handle<SceneObject> icon;
        /// Seconds.
        float scaleOutProgression = 0;
    };

    void OnUpdate() override;
    void OnDisable() override { trackingInfo.clear(); }
    /// False when the pickup needs its pointer no more.
    bool Follow(const PickupTrackingInfo& tracker) const;
    void SpreadOverlapping() const;
    void ReleaseTrackers(const std::function<bool(const PickupTrackingInfo&)>& isDone);

    /// The farthest first.
    std::vector<PickupTrackingInfo> trackingInfo;
    std::vector<PickupTrackingInfo> exitingTrackers;
};

}  // namespace kerfu
