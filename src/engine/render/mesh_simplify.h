#pragma once

#include "engine/render/mesh.h"

namespace kerfu {

/// The mesh's shape from fewer triangles, for a picture of depth alone such as a shadow map: only
/// the positions are kept. Edges are collapsed, the cheapest first, as long as each merged corner
/// stays within `tolerance` of the planes of all the faces that it stands in for. A corner on an
/// open rim stays on the rim's line, and no face is turned over. Sub-meshes keep their order.
Mesh Simplified(const Mesh& mesh, float tolerance);

}  // namespace kerfu
