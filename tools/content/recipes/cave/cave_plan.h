#pragma once

// Where things stand in the cave. The camera is over the origin and turns from tab to tab, so
// places are given by bearing and distance; resources/Scenes/Cave/Room.template.json uses the same.

#include "library/cookbook.h"

namespace kerfu::content {

constexpr float CAVE_RADIUS = 13.5f;
constexpr float CAVE_HEIGHT = 8.5f;
constexpr float MOUTH_BEARING = 4;

constexpr std::array<float, 7> TORCH_BEARINGS = {-148, -104, -76, -27, 38, 92, 150};
constexpr float TORCH_DISTANCE = 10.6f;
constexpr float TORCH_HEIGHT = 2.7f;

inline Vec3 At(float bearing, float distance, float height = 0) {
    const Vec2 point = Polar(bearing, distance);
    return {point.y, height, point.x};
}

/// Stands a mesh at a place, with its +z toward the camera.
inline Mesh Placed(Mesh mesh, float bearing, float distance, float height = 0) {
    return mesh.Rotate({0, bearing + 180, 0}).Move(At(bearing, distance, height));
}

/// The furniture of all the cave's corners.
Mesh Furnishings();

}  // namespace kerfu::content
