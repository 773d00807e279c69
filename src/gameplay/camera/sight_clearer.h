#pragma once

#include <memory>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kerfu {

class Material;
class PlayerController;
class Renderer;
class SceneObject;

/// Keeps the doll in this camera's sight. While it lives, a thing drawn between the two (a prop, a
/// coin, a canopy, debris) is faded away; the land, the water and the lava are left as they are.
/// Once the doll is dead, whatever on `mask` stands between them turns see-through: a boulder that
/// knocked the doll out and rolls on past it would otherwise fill the view just as the player
/// wants to see what happened. Whatever comes within `nearDistance` of the camera is faded away
/// whole, so that nothing see-through fills the view either. Each is solid again once it has
/// moved on.
class SightClearer : public Component {
public:
    static void Declare(Fields<SightClearer>& type);

    void OnLateUpdate() override;
    void OnDisable() override;

    /// Whether `renderer` is being seen through now.
    bool Clears(const Renderer* renderer) const;

    LayerMask mask;
    /// Layers that are never faded for the living doll: the land and what flows over it.
    LayerMask keptWhileAlive;
    /// How much of a thing in the way of a dead doll still shows, from 0 to 1.
    float clearedAlpha = 0.25f;
    /// Metres from the camera within which a thing in the way is faded away whole.
    float nearDistance = 4;
    /// How fast it fades, in alpha per second, both ways.
    float fadeRate = 5;

private:
    struct Cleared {
        Handle<Renderer> renderer;
        /// Its own materials, given back once it is solid again.
        std::vector<std::shared_ptr<Material>> materials;
        float alpha = 1;
        bool inTheWay = false;
        bool near = false;
    };

    void FindWhatIsInTheWay(const SceneObject& doll);
    void FindWhatHidesTheLivingDoll(const PlayerController& player);
    void MarkInTheWay(SceneObject& thing);
    void MarkInTheWay(Renderer* renderer);
    /// Fades each toward what it should be; false once one is solid again and given back.
    static bool Fade(Cleared& cleared, float target, float step);
    static void GiveBack(Cleared& cleared);

    std::vector<Cleared> cleared;
};

}  // namespace kerfu
