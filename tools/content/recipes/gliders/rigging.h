#pragma once

#include "library/cookbook.h"

// What gliders have in common. A glider's nose points along +z, and the doll lies below the wing
// with its chest at the origin.
namespace kerfu::content {

constexpr float WING_HEIGHT = 1.1f;

/// Cloth cut to an outline of {x, z} points, lying flat with its face up, ready to be painted.
Mesh Cloth(const Outline& outline, Colour colour, int fineness = 1);
/// Lifts flat things to the wing's height plus `rise(x, z)`.
Mesh Hoist(Mesh flat, const std::function<float(float x, float z)>& rise);
/// A rod through {x, z} points, lying flat.
Mesh Spar(const Outline& line, Colour colour, float radius = 0.045f);
/// The bar that the doll holds, with struts up to the wing's middle at `rise`.
Mesh Trapeze(Colour colour, float rise = 0);

/// Adds the glider as "Whole" and as the four pieces it breaks into.
void AddGlider(Cookbook& book, const std::string& name, Mesh (*make)());

}  // namespace kerfu::content
