#pragma once

#include <deque>

#include "engine/math/curve.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace kerfu {

/// A ribbon along the way that its object has come, turned towards the camera.
class Trail : public Renderer {
public:
    Trail();
    static void Declare(Fields<Trail>& type);

    /// Forgets the way so far; call it after moving the object by a leap.
    void Clear() { points.clear(); }

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue, const Camera& camera) override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// How many seconds of the way it shows.
    float time = 1;
    float width = 1;
    /// Both run from 0 at the object to 1 at the tail, as the texture's u does.
    Curve widthAlong = Curve::Constant(1);
    Gradient colorAlong;
    float minPointDistance = 0.5f;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    /// The newest first; that one follows the object.
    std::deque<Point> points;
    DrawList list;
};

}  // namespace kerfu
