/*
 * Scrolls textures by adding rate times frame time to an offset, in two ways.
 * MaterialScrollController clones its listed materials once and moves the clones, and
 * GetScrollMaterial hands one to its renderer, so that users of the same index scroll in step.
 * ScrollingUVs keeps its own offset and applies it to its renderer's own material.
 */
#include "gameplay/ambient/material_scrolling.h"

#include "engine/base/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

/// Whole repeats are dropped, so that the offset keeps its precision.
void Scroll(Vec2& offset, const Vec2& rate) {
    offset += rate * Time::Delta();
    // Truncation is towards zero: 1.25 becomes 0.25, and -1.25 becomes -0.25.
    offset -= glm::trunc(offset);
}

}  // namespace

KERFU_COMPONENT(MaterialScrollController);
KERFU_COMPONENT(GetScrollMaterial);
KERFU_COMPONENT(ScrollingUVs);

void MaterialScrollInfo::Declare(Fields<MaterialScrollInfo>& type) {
    type.Field("mat", &MaterialScrollInfo::mat)
        .Field("uvAnimationRate", &MaterialScrollInfo::uvAnimationRate);
}

void MaterialScrollController::Declare(Fields<MaterialScrollController>& type) {
    type.Field("mats", &MaterialScrollController::mats);
}

void MaterialScrollController::OnCreate() {
    instance = this;
    clonedMats = mats;
    // Copying the list still shares the materials, so each is cloned here to leave the authored
    // one unscrolled. Every entry needs a material.
    for (MaterialScrollInfo& info : clonedMats) info.mat = std::make_shared<Material>(*info.mat);
}

void MaterialScrollController::OnLateUpdate() {
    for (MaterialScrollInfo& info : clonedMats) {
        Scroll(info.uvOffset, info.uvAnimationRate);
        info.mat->SetTextureOffset(Material::MAIN_TEXTURE, info.uvOffset);
    }
}

std::shared_ptr<Material> MaterialScrollController::GetMaterial(int index) const {
    return index >= 0 && index < std::ssize(clonedMats) ? clonedMats[index].mat : nullptr;
}

void GetScrollMaterial::Declare(Fields<GetScrollMaterial>& type) {
    type.Field("materialIndex", &GetScrollMaterial::materialIndex);
}

void GetScrollMaterial::Apply() const {
    // If the controller doesn't exist yet when the object is enabled, that call does nothing and
    // the one from OnStart tries again.
    if (!MaterialScrollController::instance) return;
    if (auto material = MaterialScrollController::instance->GetMaterial(materialIndex)) {
        Object()->Require<Renderer>()->SetMaterial(std::move(material));
    }
}

void ScrollingUVs::Declare(Fields<ScrollingUVs>& type) {
    type.Field("materialIndex", &ScrollingUVs::materialIndex)
        .Field("textureName", &ScrollingUVs::textureName)
        .Field("uvAnimationRate", &ScrollingUVs::uvAnimationRate);
}

void ScrollingUVs::OnLateUpdate() {
    // The offset advances even while the renderer is off or out of sight, so the texture reappears
    // where steady scrolling would have brought it.
    Scroll(uvOffset, uvAnimationRate);
    Renderer& renderer = *Object()->Require<Renderer>();
    if (renderer.IsEnabled() && renderer.IsVisible()) {
        renderer.OwnMaterial(materialIndex).SetTextureOffset(textureName, uvOffset);
    }
}

}  // namespace kerfu
