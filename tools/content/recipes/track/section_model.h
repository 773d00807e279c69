#pragma once

#include "recipes/track/terrain.h"

namespace kerfu::content {

/// The nodes "Ground", "Scenery" and "Collision", and "Lava", "Water" and "Streams" where there is
/// any.
Model SectionModel(const Terrain& terrain);

}  // namespace kerfu::content
