#pragma once

#include "library/image.h"
#include "library/mesh.h"

namespace kerfu::content {

/// Draws a mesh to fill a square, transparent image, lit much as in the game. The camera is turned
/// by `view`, {pitch, yaw} in degrees: at {0, 0} it looks along +z, at the model's back.
/// Faces seen from behind are left out, as in the game.
Image Photograph(const Mesh& mesh, int size, Vec2 view);

}  // namespace kerfu::content
