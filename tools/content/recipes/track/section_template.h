#pragma once

#include <nlohmann/json.hpp>

#include "recipes/track/terrain.h"

namespace kerfu::content {

/// The section as the game loads it: the pieces in resources/Game/Track, set down on the terrain.
/// `origin` is the point of the terrain that becomes the object's own position.
nlohmann::ordered_json SectionTemplate(const Terrain& terrain, Vec3 origin = Vec3(0));

}  // namespace kerfu::content
