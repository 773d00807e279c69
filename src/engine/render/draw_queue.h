#pragma once

#include <algorithm>

#include "engine/math/bounds.h"
#include "engine/render/draw_list.h"

namespace kerfu {

class Mesh;

/// One thing to draw: a sub-mesh with its material, or a whole draw list.
struct DrawItem {
    Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const DrawList* list = nullptr;
    Mat4 transform{1};
    int order = 0;
    float distance = 0;
    bool shadowed = false;
    /// The transform turns the mesh inside out, so its other winding faces front.
    bool mirrored = false;
};

/// What one camera sees, gathered from the renderers and then put in drawing order.
class DrawQueue {
public:
    void AddMesh(Mesh& mesh, int subMesh, const Material& material, const Mat4& transform);
    void AddList(const DrawList& list, const Mat4& transform, int order);
    void Clear();
    /// Groups solid items by material and mesh; puts see-through ones from far to near.
    void Sort();
    /// Whether it holds draw lists alone, such as an interface's, and no meshes.
    bool HoldsOnlyLists() const {
        return solid.empty() &&
               std::ranges::all_of(seeThrough, [](const DrawItem& item) { return item.list; });
    }

    /// These two describe the renderer whose items are added next.
    float distance = 0;
    bool shadowed = false;

    std::vector<DrawItem> solid;
    std::vector<DrawItem> seeThrough;
};

}  // namespace kerfu
