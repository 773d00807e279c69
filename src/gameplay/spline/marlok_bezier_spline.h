#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kerfu {

/// A smooth path with a controlled roll: a chain of quadratic Bezier segments in its object's
/// space. A place on it is a segment and a `t` from 0 to 1; answers are in world space.
class MarlokBezierSpline : public Component {
public:
    /// Starts the segment that runs to the next node.
    struct Node {
        static void Declare(Fields<Node>& type);

        Vec3 position{0};
        Vec3 ctrlPos{0};
        /// In radians.
        float roll = 0;

        // Worked out by `Refresh`.
        Vec3 binormal{0};
        float length = 0;
        /// The turn, in radians, from the previous segment's plane to this one's.
        float binormalDiff = 0;
        float t_smooth0 = 0;
        float t_smooth1 = 0;
    };

    static void Declare(Fields<MarlokBezierSpline>& type);

    const std::vector<Node>& GetNodes() const { return nodes; }
    void SetNodes(std::vector<Node> newNodes);
    /// Needs a node to start from.
    void AddSegment(const Vec3& nodePos, const Vec3& ctrlPos);
    void RemoveSegments(int segment, int count);

    int GetSegmentCount() const { return static_cast<int>(nodes.size()) - 1; }
    float GetLength() const { return totalLength; }

    /// The segment reached by going `distance` (either way) from a place, with `t` by length.
    int GetSegmentAtDistance(float distance, float& t, bool wrap, int startSegment = 0,
                             float startT = 0) const;
    /// The curve parameter at which about the share `t` of the segment's length has passed.
    float GetSmoothT(int segment, float t) const;

    Vec3 GetPosition(int segment, float t) const;
    Vec3 GetDerivative(int segment, float t) const;
    Vec3 GetTangent(int segment, float t) const;
    Vec3 GetBinormal(int segment) const;
    Vec3 GetNormal(int segment, float t) const;

    /// In radians, turning the shorter way between the two nodes.
    float GetRollAngle(int segment, float t) const;
    /// In the spline's own space.
    Quat GetLocalRotation(int segment, float t, float rollAngle) const;
    Quat GetRotation(int segment, float t, float rollAngle) const;

    /// Work out the lengths, planes and timing again.
    void Refresh();
    void RefreshSegment(int segment);

private:
    Vec3 LocalDerivative(int segment, float t) const;

    std::vector<Node> nodes;
    float totalLength = 0;
};

/// Marks one of a spline's points, on a child of its object.
class MarlokBezierSplineHandle : public Component {
public:
    static void Declare(Fields<MarlokBezierSplineHandle>& type);

    MarlokBezierSpline* GetSpline() const;
    void RefreshName();

    int index = -1;
    float forwardHandleLength = 0;
    float backwardHandleLength = 0;
};

}  // namespace kerfu
