#pragma once

#include "engine/math/color.h"
#include "engine/render/registry.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kerfu {

/// A sun that shines along its object's forward axis, or a lamp at its place. A picture is lit by
/// four: the suns, then the lamps nearest to the camera.
class Light : public Component, public Registered<Light> {
public:
    enum class Kind { Directional, Point };

    static void Declare(Fields<Light>& type);

    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    Kind kind = Kind::Directional;
    Color color;
    float intensity = 1;
    /// Where a lamp's light has faded to nothing.
    float range = 10;
    /// It lights the pictures of cameras that see any of these layers.
    LayerMask layers = LayerMask::All();
    /// Only the first such sun casts them.
    bool shadows = false;
    /// Multiplies what lies in its shadow.
    Color shadowColor{0.58f, 0.56f, 0.72f, 1};
};

}  // namespace kerfu
