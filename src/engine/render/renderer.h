#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/registry.h"
#include "engine/scene/component.h"

namespace kerfu {

class Camera;
class DrawQueue;
class Material;

/// A component that cameras see. Subclasses that override OnEnable or OnDisable call these too.
class Renderer : public Component, public Registered<Renderer> {
public:
    enum class ShadowCasting : uint8_t { Off, On, TwoSided, ShadowsOnly };

    static void Declare(Fields<Renderer>& type);

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    virtual void Submit(DrawQueue& queue, const Camera& camera) = 0;

    /// Whether a camera saw it in this frame or the one before. Never true without drawing.
    bool IsVisible() const;

    /// The material of sub-mesh `index`, shared with its other users; null when there is none.
    const std::shared_ptr<Material>& SharedMaterial(size_t index = 0) const;
    void SetMaterial(std::shared_ptr<Material> material, size_t index = 0);
    /// A copy for this renderer alone, made on first use, to change freely.
    Material& OwnMaterial(size_t index = 0);

    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    /// One for each sub-mesh; the last also serves any further ones.
    // The first three sit in the room that the registry's place leaves: a scene holds thousands of
    // renderers.

    /// Only moving things need to: the light on everything else is baked.
    ShadowCasting castShadows = ShadowCasting::Off;
    /// What casts shadows receives none.
    bool receiveShadows = true;
    // Kept by the drawing code.
    bool hiddenByLod = false;

    std::vector<std::shared_ptr<Material>> materials;
    // Kept by the drawing code.
    int64_t lastSeenFrame = -2;

private:
    /// Made with the first copy that OwnMaterial() makes, which few renderers ever ask for.
    std::unique_ptr<std::vector<std::shared_ptr<Material>>> ownMaterials;
};

}  // namespace kerfu
