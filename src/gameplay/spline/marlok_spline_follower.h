#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class MarlokBezierSpline;

/// Moves its object along a spline at a constant speed.
class MarlokSplineFollower : public Component {
public:
    static void Declare(Fields<MarlokSplineFollower>& type);

    void OnCreate() override;
    void OnUpdate() override;

    Handle<MarlokBezierSpline> spline;
    /// Metres a second; backwards when negative.
    float speed = 0;
    /// Starts over at the spline's end rather than stopping there.
    bool wrap = true;

private:
    int seg_i = 0;
    float seg_t = 0;
};

}  // namespace kerfu
