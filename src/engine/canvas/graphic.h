#pragma once

#include "engine/canvas/drawing/ui_mesh.h"
#include "engine/canvas/ui_element.h"

namespace kerfu {

class Texture;

/// Something visible on a canvas. Its mesh is built only when it is drawn, and again only after a
/// change, so a graphic costs nothing while it stands still or while nothing is drawn.
class Graphic : public UIElement {
public:
    static void Declare(Fields<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { Change(color, newColor); }

    const UIMesh& GetMesh();
    void MarkMeshDirty() { meshDirty = true; }
    /// Null for none.
    virtual Texture* MainTexture() const { return nullptr; }

    /// The pictures of the graphics in and below `root`, active or not, are done for the rest of
    /// the scene (Graphics::LetGoOnceUnseen).
    static void LetPicturesGo(SceneObject& root);

    void Draw(CanvasPainter& painter) override;
    bool CatchesPointer() const override { return blocksPointer; }
    void OnFieldsAnimated() override { MarkMeshDirty(); }

    /// Keeps pointers from whatever lies behind, as a panel or a dimmer should.
    bool blocksPointer = false;
    /// Smooth all over, with no edge or detail that half the screen's size would blur, as a glow
    /// is: where the scene is drawn small, it may be drawn with it (see DrawBatch::soft).
    bool soft = false;

protected:
    /// `mesh` is empty.
    virtual void PopulateMesh(UIMesh& mesh) = 0;

    /// Stores a value that the mesh depends on, and says whether it differed.
    template <class Value>
    bool Change(Value& field, const Value& value) {
        if (field == value) return false;
        field = value;
        return meshDirty = true;
    }

private:
    Color color;
    UIMesh mesh;
    Rect meshArea;
    bool meshDirty = true;
};

/// Draws the graphic on its object once more, behind it, shifted and in one colour.
class UIShadow : public Component {
public:
    static void Declare(Fields<UIShadow>& type);

    Color effectColor{0, 0, 0, 0.5f};
    Vec2 offset{0, -4};
};

}  // namespace kerfu
