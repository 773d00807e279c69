#pragma once

#include <memory>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kerfu {

class Material;
class Renderer;
class SceneObject;

/// Once the doll is dead, turns see-through whatever on `mask` stands between this camera and it,
/// and solid again once it has moved on: a boulder that knocked the doll out and rolls on past it
/// would otherwise fill the view just as the player wants to see what happened.
class SightClearer : public Component {
public:
    static void Declare(Fields<SightClearer>& type);

    void OnLateUpdate() override;
    void OnDisable() override;

    /// Whether `renderer` is being seen through now.
    bool Clears(const Renderer* renderer) const;

    LayerMask mask;
    /// How much of a thing in the way still shows, from 0 to 1.
    float clearedAlpha = 0.25f;
    /// How fast it fades, in alpha per second, both ways.
    float fadeRate = 5;

private:
    struct Cleared {
        Handle<Renderer> renderer;
        /// Its own materials, given back once it is solid again.
        std::vector<std::shared_ptr<Material>> materials;
        float alpha = 1;
        bool inTheWay = false;
    };

    void FindWhatIsInTheWay(const SceneObject& doll);
    void MarkInTheWay(SceneObject& thing);
    /// Fades each toward what it should be; false once one is solid again and given back.
    static bool Fade(Cleared& cleared, float target, float step);
    static void GiveBack(Cleared& cleared);

    std::vector<Cleared> cleared;
};

}  // namespace kerfu
