/*
 * Carries an object along a spline by a distance proportional to the frame time. The place is kept
 * between frames as a segment and a share of its length, and creation puts the object at the
 * spline's start.
 */
#include "gameplay/spline/marlok_spline_follower.h"

#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "gameplay/spline/marlok_bezier_spline.h"

namespace kerfu {

KERFU_COMPONENT(MarlokSplineFollower);

void MarlokSplineFollower::Declare(Fields<MarlokSplineFollower>& type) {
    type.Field("spline", &MarlokSplineFollower::spline)
        .Field("speed", &MarlokSplineFollower::speed)
        .Field("wrap", &MarlokSplineFollower::wrap);
}

void MarlokSplineFollower::OnCreate() {
    Object()->SetPosition(spline->GetPosition(0, 0));
}

void MarlokSplineFollower::OnUpdate() {
    // Each step goes on from the last place; a negative speed walks back through the segments.
    seg_i = spline->GetSegmentAtDistance(speed * Time::Delta(), seg_t, wrap, seg_i, seg_t);
    // Equal steps along the curve; the roll follows the unsmoothed share.
    const float t = spline->GetSmoothT(seg_i, seg_t);
    Object()->SetPosition(spline->GetPosition(seg_i, t));
    Object()->SetLocalRotation(
        spline->GetLocalRotation(seg_i, t, spline->GetRollAngle(seg_i, seg_t)));
}

}  // namespace kerfu
