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
    segment =
        spline->GetSegmentAtDistance(speed * Time::Delta(), segmentT, wrap, segment, segmentT);
    const float t = spline->GetSmoothT(segment, segmentT);
    Object()->SetPosition(spline->GetPosition(segment, t));
    Object()->SetLocalRotation(
        spline->GetLocalRotation(segment, t, spline->GetRollAngle(segment, segmentT)));
}

}  // namespace kerfu
