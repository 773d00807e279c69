/*
 * Records where an object has been and draws that path as a ribbon facing the camera. Each late
 * update adds or moves the newest point and drops expired ones, and Submit rebuilds the whole mesh
 * from the points that remain. Disabling empties the path, so a trail enabled elsewhere doesn't
 * stretch across the gap.
 */
#include "engine/particles/trail.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(Trail);

Trail::Trail() {
    materials = {Material::PlainTransparent()};
}

void Trail::Declare(Fields<Trail>& type) {
    // After everything that moves objects in the late phase.
    type.Extends<Renderer>()
        .Order(1000)
        .Field("time", &Trail::time)
        .Field("width", &Trail::width)
        .Field("widthAlong", &Trail::widthAlong)
        .Field("colorAlong", &Trail::colorAlong)
        .Field("minPointDistance", &Trail::minPointDistance)
        .Method("Clear", &Trail::Clear);
}

void Trail::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void Trail::OnLateUpdate() {
    const Point now{Object()->Position(), Time::Now()};
    // The newest point slides with the object until it is minPointDistance from the one behind it;
    // it then stays put and a new one takes over. At 0.5, a front point 0.6 ahead is kept.
    if (points.size() < 2 ||
        glm::distance(points[0].position, points[1].position) >= minPointDistance) {
        points.push_front(now);
    } else {
        points.front() = now;
    }
    while (!points.empty() && now.time - points.back().time >= time) points.pop_back();
}

Bounds Trail::WorldBounds() const {
    if (points.size() < 2) return {};
    Bounds bounds;
    for (const Point& point : points) bounds.Include(point.position);
    // The ribbon reaches width * widthAlong / 2 to either side, so this margin covers it while
    // widthAlong stays at 2 or below.
    return {bounds.min - width, bounds.max + width};
}

void Trail::Submit(DrawQueue& queue, const Camera& camera) {
    const Material* material = SharedMaterial().get();
    if (!material) return;
    const Vec3 eye = camera.Object()->Position();
    const size_t last = points.size() - 1;
    list.Clear();
    for (size_t i = 0; i <= last; ++i) {
        const Vec3& position = points[i].position;
        // The direction runs from the previous point to the next, which smooths corners; at either
        // end the point itself stands in for the missing neighbour.
        const Vec3 along = points[std::min(i + 1, last)].position - points[i ? i - 1 : 0].position;
        const float t = InverseLerp(points.front().time, points.back().time, points[i].time);
        const Vec3 side =
            Normalized(glm::cross(along, position - eye)) * (width * widthAlong.Evaluate(t) / 2);
        const Color32 color = ToColor32(colorAlong.Evaluate(t));
        list.vertices.push_back({position - side, color, {t, 0, 0, 0}});
        list.vertices.push_back({position + side, color, {t, 1, 0, 0}});
        if (i == last) break;
        // Two triangles join this point's pair of vertices to the next pair: for i = 1 the indices
        // are 2, 3, 5 and 5, 4, 2.
        for (const size_t corner : {0, 1, 3, 3, 2, 0}) {
            list.indices.push_back(static_cast<uint32_t>(2 * i + corner));
        }
    }
    list.batches.push_back({0, static_cast<uint32_t>(list.indices.size()), nullptr, material});
    queue.AddList(list, Mat4(1), material->order);
}

}  // namespace kerfu
