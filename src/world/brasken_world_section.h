#pragma once

#include "world/world_section.h"

namespace kerfu {

class GizmoDummyXForm;

/// A section of the mountain: it knows its slope, its water and its vantage points.
class BraskenWorldSection : public WorldSection {
public:
    static void Declare(Fields<BraskenWorldSection>& type);

    void Setup() override;

    /// How far a point is above the straight line from the start point to the end point.
    float GetHeightAboveYLine(const Vec3& point) const;

    Vec3 sectionUp = UP;
    /// Points back up the slope.
    Vec3 sectionDirection = -FORWARD;
    bool isWaterSection = false;
    /// The markers under the child "ActionCameraPoints".
    std::vector<Handle<GizmoDummyXForm>> actionCameraPoints;
    /// When set, its forward axis is the direction of travel.
    Handle<SceneObject> sectionDirectionOverride;
};

}  // namespace kerfu
