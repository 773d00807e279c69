/*
 * Builds flat figures as functions from a point to a signed distance, negative inside. Moving,
 * turning or combining a figure wraps its function in another that changes the point asked about
 * or the distance returned. The wrappers hold copies, so a result outlives the figures it came
 * from, and its cost grows with every layer.
 */
#include "library/figures.h"

#include <algorithm>
#include <cmath>

namespace kerfu::content {
namespace {

float DistanceToLine(const Outline& points, Vec2 p) {
    float nearest = glm::distance(p, points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 along = points[i] - points[i - 1], offset = p - points[i - 1];
        // The lower bound keeps a repeated point from dividing by zero; t is then 0, and the
        // distance is to that point.
        const float t = glm::dot(offset, along) / std::max(glm::dot(along, along), 1e-12f);
        nearest = std::min(nearest, glm::distance(offset, along * std::clamp(t, 0.0f, 1.0f)));
    }
    return nearest;
}

bool Encloses(const Outline& loop, Vec2 p) {
    bool inside = false;
    for (size_t i = 1; i < loop.size(); ++i) {
        const Vec2 a = loop[i - 1], b = loop[i];
        // Counts the edges crossed by a ray towards +x; an odd number means inside. Comparing with
        // > at both ends counts a shared corner once. The loop must repeat its first point at the
        // end, as Filled sees to.
        if ((a.y > p.y) != (b.y > p.y) && p.x < Lerp(a.x, b.x, Ramp(a.y, b.y, p.y))) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace

Figure Figure::Moved(Vec2 offset) const {
    return {[=, *this](Vec2 p) { return distance(p - offset); }};
}

Figure Figure::Turned(float degrees) const {
    const Vec2 x = Polar(degrees), y = Polar(degrees + 90);
    return {[=, *this](Vec2 p) { return distance({glm::dot(p, x), glm::dot(p, y)}); }};
}

Figure Figure::Scaled(float factor) const {
    // Multiplying by the factor turns the result back into a distance at the new size, so edges
    // and blurs keep their width.
    return {[=, *this](Vec2 p) { return distance(p / factor) * factor; }};
}

Figure Figure::Grown(float amount) const {
    return {[=, *this](Vec2 p) { return distance(p) - amount; }};
}

Figure Figure::Edge(float width) const {
    return {[=, *this](Vec2 p) { return std::abs(distance(p)) - width / 2; }};
}

Figure Figure::Mirrored() const {
    return {[*this](Vec2 p) { return std::min(distance(p), distance({-p.x, p.y})); }};
}

Figure Figure::Radial(int count) const {
    Figure all = *this;
    for (int i = 1; i < count; ++i) all = all | Turned(360.0f * i / count);
    return all;
}

Figure Disc(float radius) {
    return {[=](Vec2 p) { return glm::length(p) - radius; }};
}

Figure RoundedRectangle(Vec2 size, float cornerRadius) {
    return {[=](Vec2 p) {
        // With size (4, 2) and radius 0.5, the point (3, 0) gives (1.5, -0.5): 1.5 + 0 - 0.5 = 1,
        // its distance from the side at x = 2.
        const Vec2 beyond = glm::abs(p) - size / 2.0f + cornerRadius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) -
               cornerRadius;
    }};
}

Figure Stroke(Outline points, float width) {
    return {[=](Vec2 p) { return DistanceToLine(points, p) - width / 2; }};
}

Figure Filled(Outline outline) {
    outline.push_back(outline.front());
    return {[=](Vec2 p) { return DistanceToLine(outline, p) * (Encloses(outline, p) ? -1 : 1); }};
}

Figure operator|(Figure a, Figure b) {
    return {[=](Vec2 p) { return std::min(a.distance(p), b.distance(p)); }};
}

Figure operator&(Figure a, Figure b) {
    // The larger distance has the right sign but can fall short of the true distance outside a
    // corner.
    return {[=](Vec2 p) { return std::max(a.distance(p), b.distance(p)); }};
}

Figure operator-(Figure a, Figure b) {
    return {[=](Vec2 p) { return std::max(a.distance(p), -b.distance(p)); }};
}

Figure Melt(Figure a, Figure b, float reach) {
    return {[=](Vec2 p) {
        const float first = a.distance(p), second = b.distance(p);
        const float closeness = Ramp(reach, 0, std::abs(first - second));
        // Where both distances are equal the result is lowered by reach / 4: with a reach of 0.4,
        // a point 0.1 from both figures lands on the joined edge.
        return std::min(first, second) - closeness * closeness * reach / 4;
    }};
}

}  // namespace kerfu::content
