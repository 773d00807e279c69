#pragma once

#include "library/mesh.h"
#include "library/outlines.h"

// The white shapes that models are made of. They are centred on the origin unless they stand on it.
namespace kerfu::content {

Mesh Box(Vec3 size, float bevel = 0);
/// A globe with poles on y.
Mesh Sphere(float radius, int sides = 10, int rings = 6);
Mesh Ellipsoid(Vec3 radii, int sides = 10, int rings = 6);
/// A ball of even triangles: 20 at detail 0, four times as many for each step.
Mesh Geosphere(float radius, int detail = 1);
/// A lumpy ball, for rocks, bushes and clouds. `roughness` is a share of the radius.
Mesh Blob(Vec3 radii, float roughness, int seed, int detail = 1);
/// Along y; `height` includes the round ends.
Mesh Capsule(float radius, float height, int sides = 8);
/// Lies flat, around y.
Mesh Torus(float radius, float thickness, int sides = 12, int tubeSides = 5);
/// Stands on the origin.
Mesh Cylinder(float radius, float height, int sides = 8);
/// Stands on the origin.
Mesh Cone(float radius, float height, int sides = 8);

/// Turns a profile of {radius, y} points, listed bottom to top, about y. Radius 0 closes an end.
Mesh Lathe(const Outline& profile, int sides = 8);
/// Fills an outline in the xy plane, facing +z. The outline may be concave and run either way.
Mesh Polygon(Outline outline);
/// Gives an outline in the xy plane a thickness along z.
Mesh Extrude(Outline outline, float depth, float bevel = 0);
/// A cushion: an outline in the xy plane that rises to a point on each side of its middle.
Mesh Puff(Outline outline, float depth);
/// Skins closed rings of equally many points, caps both ends and faces the result outwards.
Mesh Loft(const std::vector<Path>& rings);
/// Drags an outline along a path. `scale` is read from 0 at the path's start to 1 at its end.
/// The outline's +y stays as near up as it can.
Mesh Sweep(const Outline& section, const Path& path, const Curve& scale = 1.0f);
/// A round sweep: rope, branch, horn, tail.
Mesh Tube(const Path& path, const Curve& radius, int sides = 6);

/// A sheet of quads over u and v from 0 to 1. With u along +x and v along +z it faces up.
Mesh Surface(int uSteps, int vSteps, const std::function<Vec3(float u, float v)>& pointAt);
/// Ground between two {x, z} corners, in cells about `cellSize` wide.
Mesh Heightfield(Vec2 from, Vec2 to, float cellSize,
                 const std::function<float(float x, float z)>& heightAt);

}  // namespace kerfu::content
