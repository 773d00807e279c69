#pragma once

#include "recipes/track/terrain.h"

namespace kerfu::content {

/// The nodes "Ground", "Scenery" and "Collision", and "Lava" and "Water" where there is any.
Model SectionModel(const Terrain& terrain);

}  // namespace kerfu::content
