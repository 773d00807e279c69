/*
 * Keeps a renderer's materials by sub-mesh and tells from a frame stamp whether it was seen
 * lately. Reading past the list gives its last material, while writing past it grows the list.
 */
#include "engine/render/renderer.h"

#include "engine/base/time.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace kerfu {

void Renderer::Declare(Fields<Renderer>& type) {
    type.Order(-1000)
        .Field("material", &Renderer::materials)
        .Field("castShadows", &Renderer::castShadows)
        .Field("receiveShadows", &Renderer::receiveShadows);
}

bool Renderer::IsVisible() const {
    // Seen in frame 10, it is visible in 10 and 11 but not in 12. The starting -2 fails even in
    // frame 0.
    return lastSeenFrame + 1 >= Time::FrameCount();
}

const std::shared_ptr<Material>& Renderer::SharedMaterial(size_t index) const {
    static const std::shared_ptr<Material> NONE;
    return materials.empty() ? NONE : materials[std::min(index, materials.size() - 1)];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material, size_t index) {
    // Sub-meshes in the gap keep the last material, which they were already drawn with.
    if (index >= materials.size())
        materials.resize(index + 1, std::shared_ptr(SharedMaterial(index)));
    materials[index] = std::move(material);
}

Material& Renderer::OwnMaterial(size_t index) {
    const std::shared_ptr<Material> current = SharedMaterial(index);
    if (!current) throw std::runtime_error("the renderer has no material to copy");
    if (!ownMaterials) ownMaterials = std::make_unique<std::vector<std::shared_ptr<Material>>>();
    std::vector<std::shared_ptr<Material>>& own = *ownMaterials;
    own.resize(std::max(own.size(), index + 1));
    // A copy still in use is returned again; one replaced through SetMaterial is made anew from
    // the replacement.
    if (own[index] != current) {
        own[index] = std::make_shared<Material>(*current);
        SetMaterial(own[index], index);
    }
    return *own[index];
}

}  // namespace kerfu
