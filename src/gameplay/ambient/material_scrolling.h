#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace kerfu {

/// A material whose main texture scrolls.
struct MaterialScrollInfo {
    static void Declare(Fields<MaterialScrollInfo>& type);

    std::shared_ptr<Material> mat;
    /// Texture repeats per second.
    Vec2 uvAnimationRate = Vec2(1, 0);
    Vec2 uvOffset;
};

/// Scrolls copies of a few materials, each shared by any number of renderers.
class MaterialScrollController : public Component {
public:
    static inline Handle<MaterialScrollController> instance;

    static void Declare(Fields<MaterialScrollController>& type);

    void OnCreate() override;
    void OnLateUpdate() override;

    /// Null for an index that it doesn't have.
    std::shared_ptr<Material> GetMaterial(int index) const;

    std::vector<MaterialScrollInfo> mats;

private:
    std::vector<MaterialScrollInfo> clonedMats;
};

/// Gives its renderer one of the scene's shared scrolling materials.
class GetScrollMaterial : public Component {
public:
    static void Declare(Fields<GetScrollMaterial>& type);

    void OnEnable() override { Apply(); }
    void OnStart() override { Apply(); }

    int materialIndex = 0;

private:
    void Apply() const;
};

/// Scrolls a texture of its own renderer alone.
class ScrollingUVs : public Component {
public:
    static void Declare(Fields<ScrollingUVs>& type);

    void OnLateUpdate() override;

    int materialIndex = 0;
    std::string textureName = Material::MAIN_TEXTURE;
    Vec2 uvAnimationRate = Vec2(1, 0);

private:
    Vec2 uvOffset;
};

}  // namespace kerfu
