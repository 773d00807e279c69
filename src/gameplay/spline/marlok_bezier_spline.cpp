/*
 * Keeps a chain of curve segments and answers for places on it. Setting or removing nodes works
 * out each segment's length, plane and easing values again, while adding a segment works out just
 * the new one; the queries rely on these cached values. To move at an even pace, a caller steps
 * with `GetSegmentAtDistance`, turns the resulting share of length into a curve parameter with
 * `GetSmoothT`, and passes that to the position and rotation queries.
 */
#include "gameplay/spline/marlok_bezier_spline.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "gameplay/spline/marlok_bezier.h"

namespace kerfu {
namespace {

/// How far along an easing's inner control value lies, for an end whose handle is `reach` long.
float EasingShare(float length, float reach) {
    // Sets the easing's slope at the end to match an even pace: a straight segment of length 6
    // with handles of 3 gives 1/3, so the smoothing values become 1 and 2 and `GetSmoothT` returns
    // `t` unchanged.
    return Clamp01(length / (6 * reach));
}

}  // namespace

KERFU_COMPONENT(MarlokBezierSpline);
KERFU_COMPONENT(MarlokBezierSplineHandle);

void MarlokBezierSpline::Node::Declare(Fields<Node>& type) {
    type.Field("position", &Node::position)
        .Field("ctrlPos", &Node::ctrlPos)
        .Field("roll", &Node::roll);
}

void MarlokBezierSpline::Declare(Fields<MarlokBezierSpline>& type) {
    // Goes through `SetNodes`, because a node declares only its given fields and the rest must be
    // worked out from them.
    type.Property("nodes", &MarlokBezierSpline::GetNodes, &MarlokBezierSpline::SetNodes);
}

void MarlokBezierSpline::SetNodes(std::vector<Node> newNodes) {
    nodes = std::move(newNodes);
    Refresh();
}

void MarlokBezierSpline::AddSegment(const Vec3& nodePos, const Vec3& ctrlPos) {
    const int segment = GetSegmentCount();
    nodes.at(segment).ctrlPos = ctrlPos;
    nodes.push_back({nodePos});
    RefreshSegment(segment);
    totalLength += nodes[segment].length;
}

void MarlokBezierSpline::RemoveSegments(int segment, int count) {
    if (segment < 0 || count < 0 || segment + count > std::ssize(nodes)) {
        throw std::out_of_range("the spline has no such segments");
    }
    nodes.erase(nodes.begin() + segment, nodes.begin() + segment + count);
    // The node before the gap now runs to a different end, so its segment changes too.
    Refresh();
}

void MarlokBezierSpline::Refresh() {
    totalLength = 0;
    for (int segment = 0; segment < GetSegmentCount(); ++segment) {
        RefreshSegment(segment);
        totalLength += nodes[segment].length;
    }
    if (nodes.empty()) return;
    Node& last = nodes.back();
    // The last node starts no segment, so values left from one it started earlier are reset.
    last = {last.position, last.ctrlPos, last.roll};
}

// Reads the previous segment's binormal, so segments are refreshed in ascending order. It leaves
// `totalLength` and the next segment's `binormalDiff` to the caller.
void MarlokBezierSpline::RefreshSegment(int segment) {
    Node& node = nodes[segment];
    const Vec3 p0 = node.position, p1 = node.ctrlPos, p2 = nodes[segment + 1].position;

    node.length = MarlokBezier::Length(p0, p1, p2);
    if (!std::isfinite(node.length)) node.length = glm::distance(p0, p2);

    node.binormal = Normalized(MarlokBezier::Binormal(p0, p1, p2));
    node.binormalDiff = 0;
    if (segment > 0) {
        const Vec3 previous = nodes[segment - 1].binormal;
        const Vec3 side = Normalized(glm::cross(p1 - p0, node.binormal));
        node.binormalDiff = std::atan2(glm::dot(side, previous), glm::dot(node.binormal, previous));
    }

    const float d0 = glm::distance(p0, p1), d1 = glm::distance(p1, p2);
    node.t_smooth0 = Approximately(d0, 0) ? 3 : 3 * EasingShare(node.length, d0);
    node.t_smooth1 = Approximately(d1, 0) ? 3 : 3 * (1 - EasingShare(node.length, d1));
}

int MarlokBezierSpline::GetSegmentAtDistance(float distance, float& t, bool wrap, int startSegment,
                                             float startT) const {
    // `startT` is a copy, so a caller may pass one variable for both it and `t`.
    t = 0;
    if (totalLength <= 0) return 0;

    const int last = GetSegmentCount() - 1;
    int segment = startSegment;
    float along = nodes.at(segment).length * startT + distance;
    // Whole laps lead back to the same place, so they are dropped before the walk.
    if (wrap && std::abs(along) > totalLength) along = std::fmod(along, totalLength);
    // With lengths 10 and 20, going 15 from the middle of segment 0 gives 20, then 10 in segment
    // 1, hence a `t` of 0.5.
    while (along > nodes[segment].length) {
        if (segment >= last && !wrap) {
            t = 1;
            return last;
        }
        along -= nodes[segment].length;
        segment = segment >= last ? 0 : segment + 1;
    }
    while (along < 0) {
        if (segment == 0 && !wrap) return 0;
        segment = segment == 0 ? last : segment - 1;
        along += nodes[segment].length;
    }
    t = InverseLerp(0, nodes[segment].length, along);
    return segment;
}

float MarlokBezierSpline::GetSmoothT(int segment, float t) const {
    const Node& node = nodes.at(segment);
    return t * t * t + node.t_smooth0 * (1 - t) * (1 - t) * t + node.t_smooth1 * (1 - t) * t * t;
}

Vec3 MarlokBezierSpline::GetPosition(int segment, float t) const {
    const Node& node = nodes.at(segment);
    return Object()->TransformPoint(
        MarlokBezier::Compute(node.position, node.ctrlPos, nodes.at(segment + 1).position, t));
}

Vec3 MarlokBezierSpline::LocalDerivative(int segment, float t) const {
    const Node& node = nodes.at(segment);
    return MarlokBezier::Derivative(node.position, node.ctrlPos, nodes.at(segment + 1).position, t);
}

Vec3 MarlokBezierSpline::GetDerivative(int segment, float t) const {
    // A derivative is a direction, so it is rotated but not moved; the object's scale has no part
    // in it.
    return Object()->Rotation() * LocalDerivative(segment, t);
}

Vec3 MarlokBezierSpline::GetTangent(int segment, float t) const {
    return Normalized(GetDerivative(segment, t));
}

Vec3 MarlokBezierSpline::GetBinormal(int segment) const {
    return Object()->Rotation() * nodes.at(segment).binormal;
}

Vec3 MarlokBezierSpline::GetNormal(int segment, float t) const {
    return Normalized(glm::cross(GetBinormal(segment), GetDerivative(segment, t)));
}

float MarlokBezierSpline::GetRollAngle(int segment, float t) const {
    const Node &from = nodes.at(segment), &to = nodes.at(segment + 1);
    // Each roll is measured against its own segment's plane, hence `binormalDiff`. With no such
    // difference, going from 3 to -3 gives a turn of about 0.28 rather than -6.
    const float turn = Repeat(to.roll + to.binormalDiff + PI - from.roll, 2 * PI) - PI;
    return from.roll + turn * t;
}

Quat MarlokBezierSpline::GetLocalRotation(int segment, float t, float rollAngle) const {
    // The binormal serves as up, and the roll then turns about the forward axis.
    return LookRotation(LocalDerivative(segment, t), nodes.at(segment).binormal) *
           AngleAxis(rollAngle * RAD_TO_DEG, FORWARD);
}

Quat MarlokBezierSpline::GetRotation(int segment, float t, float rollAngle) const {
    return Object()->Rotation() * GetLocalRotation(segment, t, rollAngle);
}

void MarlokBezierSplineHandle::Declare(Fields<MarlokBezierSplineHandle>& type) {
    type.Field("index", &MarlokBezierSplineHandle::index)
        .Field("forwardHandleLength", &MarlokBezierSplineHandle::forwardHandleLength)
        .Field("backwardHandleLength", &MarlokBezierSplineHandle::backwardHandleLength);
}

MarlokBezierSpline* MarlokBezierSplineHandle::GetSpline() const {
    return Object()->Find<MarlokBezierSpline>("..");
}

void MarlokBezierSplineHandle::RefreshName() {
    // Two successive points share a node number: indices 4 and 5 both give 2.
    Object()->SetName(fmt::format("SplineNode[{}]", index / 2));
}

}  // namespace kerfu
