#pragma once

#include <cstdint>
#include <span>

#include "engine/math/vector.h"
#include "engine/render/draw_list.h"

namespace kerfu {

/// Pictures of the interface drawn flat on the screen are held on the device at the size they
/// are drawn at, not at the size of their files: a picture of 256 texels drawn 40 pixels wide
/// reads texels far apart, which software GL's texture cache pays for, and takes sixteen times
/// the memory it needs.
namespace fitting {

/// A side is held with this much room over the most pixels it was drawn across, so that a
/// picture that swells a little as it pulses keeps its copy.
constexpr float MARGIN = 1.2f;
/// A side is never held smaller than this, so that a picture growing in from nothing is not
/// made again at every size on the way.
constexpr int LEAST_SIDE = 16;

/// The most pixels that the whole width and the whole height of the picture in `uv0` cover where
/// `indices` (whole triangles) draw it: for each triangle, how far a step across the whole
/// picture and one up it go on the screen. `toPixels` takes the vertices' positions to the
/// screen's pixels (before the division by w). Triangles that show a single line or point of the
/// picture tell nothing and are passed over.
Vec2 DrawnSize(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
               const Mat4& toPixels);

/// The size the device holds a picture of `size` at, drawn at most `drawn` pixels across and up:
/// each side halved while it is even and half of it still holds the drawn pixels with the margin.
glm::ivec2 HeldSize(glm::ivec2 size, Vec2 drawn);

}  // namespace fitting
}  // namespace kerfu
