#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/layers.h"

namespace kerfu {

class Collider;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

enum class Triggers { Ignore, Include };

/// The one physical world. Gravity and the layers that pass through each other are in physics.json.
class Physics {
public:
    /// The nearest hit. A ray does not see the box, sphere or capsule that it starts in.
    static std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float length,
                                         LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Include);

    /// Whether colliders on the two layers meet, in contacts and triggers alike.
    static bool LayersCollide(int a, int b);
    static void SetLayersCollide(int a, int b, bool collide);

    // The frame loop's part.

    /// Before a step's hooks: puts interpolated bodies back where they really are.
    static void BeginStep();
    /// Simulates, moves the bodies' objects, then calls the listeners.
    static void Step(float seconds);
    /// After a frame's steps: shows bodies that far between their last two poses.
    static void Interpolate(float fraction);
};

}  // namespace kerfu
