/*
 * Holds what visible canvas elements share: a mesh rebuilt on demand, and the calls that pass it
 * with its picture to the painter. Setters and animated fields only mark the mesh dirty; the next
 * GetMesh fills it again through PopulateMesh.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/render/graphics.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(UIShadow);

void Graphic::Declare(Fields<Graphic>& type) {
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Field("blocksPointer", &Graphic::blocksPointer)
        .Field("soft", &Graphic::soft);
}

const UIMesh& Graphic::GetMesh() {
    // Compared at each fetch, so a new area rebuilds the mesh though nobody marked it.
    Change(meshArea, Area());
    if (meshDirty) {
        mesh.Clear();
        PopulateMesh(mesh);
        meshDirty = false;
    }
    return mesh;
}

void Graphic::LetPicturesGo(SceneObject& root) {
    for (const Graphic* graphic : root.GetAllInChildren<Graphic>(Search::IncludeInactive)) {
        if (Texture* picture = graphic->MainTexture()) Graphics::LetGoOnceUnseen(*picture);
    }
}

void Graphic::Draw(CanvasPainter& painter) {
    if (color.a <= 0) return;
    // Added before the graphic itself, so that it lies behind.
    if (const auto* shadow = Object()->Get<UIShadow>(); shadow && shadow->IsEnabled()) {
        painter.AddSilhouette(GetMesh(), MainTexture(), shadow->effectColor, shadow->offset);
    }
    painter.Add(GetMesh(), MainTexture(), soft);
}

void UIShadow::Declare(Fields<UIShadow>& type) {
    type.Field("color", &UIShadow::effectColor).Field("offset", &UIShadow::offset);
}

}  // namespace kerfu
