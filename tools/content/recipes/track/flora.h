#pragma once

#include "library/shapes.h"

// Shapes shared by the props and by the distant scenery that is part of a section's own mesh.
// They stand on the origin and reach below it, since the ground is never level.
namespace kerfu::content {

/// `detail` runs from 0 (a speck in the distance) to 2 (close up).
Mesh Conifer(float height, Colour needles, int detail, int seed);
Mesh Broadleaf(float height, Colour leaves, int detail, int seed);
Mesh Snag(float height, int detail, int seed);
Mesh Saguaro(float height, int detail);
Mesh Rock(Vec3 radii, Colour colour, Colour top, int detail, int seed);
/// A banded pillar of sandstone under a cap.
Mesh Hoodoo(float radius, float height, int detail, int seed);
Mesh BasaltColumns(float radius, float height, int detail, int seed);
Mesh Crystals(float height, Colour colour, int detail, int seed);
/// A narrow dark flame of a tree, the mark of the vineyards.
Mesh Cypress(float height, int detail, int seed);
/// A squat, silver-green crown on a twisted trunk.
Mesh Olive(float height, int detail, int seed);
/// A conifer under snow.
Mesh SnowFir(float height, int detail, int seed);
/// A stack of mineral crust, as hot springs build it up.
Mesh Tufa(float radius, float height, int detail, int seed);
/// A spring's cone of crust with a pool of warm water in its mouth.
Mesh SinterCone(float radius, float height, int detail);

/// An upright, tapering tube without ends.
Mesh Trunk(float radius, float height, int sides);

}  // namespace kerfu::content
