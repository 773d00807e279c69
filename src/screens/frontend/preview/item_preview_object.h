#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class MeshRenderer;

/// An object that shows an item, in a prize dialog or for a picture.
class ItemPreviewObject : public Component {
public:
    static void Declare(Fields<ItemPreviewObject>& type);

    static void SetLayerOnChildren(SceneObject& object, int layer);

    /// After its pool has made it.
    virtual void Initialize() {}
    /// Shows the item of that index.
    virtual void Skin(int /*index*/) {}
    virtual void OnReleased() {}

    /// Puts it back where its pool keeps it, switched off.
    void Release();
    void SetActive(bool on) { Object()->SetActive(on); }

    /// The meshes of a costume part, in the order of that part's limbs.
    std::vector<Handle<MeshRenderer>> costumePartMeshes;
    Handle<SceneObject> shelf;

protected:
    /// Replaces what it shows with a copy of a template.
    void Show(const std::string& templatePath, const Quat& turn);
};

class CostumePreviewObject : public ItemPreviewObject {
public:
    void Skin(int index) override;
};

class GliderPreviewObject : public ItemPreviewObject {
public:
    void Skin(int index) override;
};

}  // namespace kerfu
