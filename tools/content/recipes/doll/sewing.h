#pragma once

#include "library/cookbook.h"

// Trimmings for cloth things. Flat ones are drawn around z = 0, to be sewn on a front or a back.
namespace kerfu::content {

Mesh Thread(const Outline& line, Colour colour, float radius = 0.014f);
/// Short stitches across each point of a line.
Mesh Stitches(const Outline& line, Colour colour, float length = 0.06f);
/// A piece of felt, fine enough to follow a curved surface. `layer` lifts it above other pieces.
Mesh Felt(const Outline& outline, Colour colour, int layer = 1);
/// A square of felt with stitches all round.
Mesh Patch(float size, Colour colour, float degrees);
Mesh Button(float radius, Colour colour);
Outline HeartOutline(float size);

/// Sews a trimming on the +z side of a limb, at a point as seen along z.
void SewOnFront(Mesh& limb, Mesh trimming, Vec2 at);
void SewOnBack(Mesh& limb, Mesh trimming, Vec2 at);

}  // namespace kerfu::content
