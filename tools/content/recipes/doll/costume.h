#pragma once

#include "recipes/doll/sewing.h"

namespace kerfu::content {

/// The skull, in the head's own space. Every costume leaves its front bare for the faces.
constexpr Vec3 SKULL_CENTRE{0, 0.38f, 0};
constexpr Vec3 SKULL_RADII{0.47f, 0.42f, 0.42f};

struct Fabrics {
    Colour face, shirt, sleeves, mittens, trousers, stockings, shoes;
};

/// The doll's limbs, each with its joint at the origin, in a T pose facing +z. Arms and legs are
/// the right ones; the left are their mirror images unless given.
struct Costume {
    /// The bare stuffed doll, ready to be dressed up.
    explicit Costume(const Fabrics& fabrics);

    /// The fifteen limbs under the names the game knows them by, and "Prop" if there is one.
    Model ToModel() const;

    Mesh head, chest, upperArm, lowerArm, hand, waist, upperLeg, lowerLeg, foot;
    std::optional<Mesh> leftHand, leftLowerLeg, leftFoot;
    /// Something carried, in the chest's space.
    std::optional<Mesh> prop;
};

/// Adds the costume's model, and a preview of it with a face.
void AddCostume(Cookbook& book, const std::string& name, Costume (*make)());

Mesh Skull();
Mesh HappyFace();

/// Covers the head but for the face, which `rim` frames.
Mesh Hood(Colour cloth, Colour rim);
/// Hair or cloth around the back of the head, between two heights.
Mesh Nape(Colour colour, float from, float to);
/// Sets a hat that stands on the origin on the head, tipped back to clear the brows.
Mesh Worn(Mesh hat);
/// A ring around the neck, in the chest's space.
Mesh Collar(Colour colour, float thickness = 0.07f);
/// A belt with a buckle, in the waist's space.
Mesh Belt(Colour strap, Colour buckle);
/// A flared hem from the waist down.
Mesh Skirt(float length, float flare, int sides = 12);
/// A ring around an arm, at a distance from its joint.
Mesh ArmCuff(Colour colour, float distance, float thickness = 0.04f);
Mesh LegCuff(Colour colour, float distance, float thickness = 0.04f);
/// A curved, pointed shape through the points: horn, tail, plume.
Mesh Horn(const Path& points, float radius);

}  // namespace kerfu::content
