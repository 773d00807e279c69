/*
 * Fills a display object with a copy of a costume's or glider's template and hands it back to its
 * pool afterwards. Each Skin override looks up the prefab path by index and picks the turn, and
 * Show does the replacing for both.
 */
#include "screens/frontend/preview/item_preview_object.h"

#include "core/data/costume_data_set.h"
#include "core/data/glider_data_set.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"

namespace kerfu {

KERFU_COMPONENT(ItemPreviewObject);
KERFU_COMPONENT(CostumePreviewObject);
KERFU_COMPONENT(GliderPreviewObject);

void ItemPreviewObject::Declare(Fields<ItemPreviewObject>& type) {
    type.Field("costumePartMeshes", &ItemPreviewObject::costumePartMeshes);
}

void ItemPreviewObject::SetLayerOnChildren(SceneObject& object, int layer) {
    for (SceneObject* each : object.Descendants(Search::IncludeInactive)) each->SetLayer(layer);
}

// Switching off is also what marks the object as free for ItemPool::Get. Without a shelf it keeps
// its parent.
void ItemPreviewObject::Release() {
    SetActive(false);
    if (shelf) Object()->SetParent(shelf, Keep::LocalPose);
    OnReleased();
}

void ItemPreviewObject::Show(const std::string& templatePath, const Quat& turn) {
    OnReleased();
    for (SceneObject* shown : Object()->Children()) {
        shown->SetActive(false);
        shown->Destroy();
    }
    SceneObject* item = Instantiate(Templates::Require(templatePath), Object());
    item->SetLocalPose(Vec3(0), turn);
    // Comes after the copy is made, so that the new children take on the holder's layer as well.
    SetLayerOnChildren(*item, Object()->Layer());
}

void CostumePreviewObject::Skin(int index) {
    Show(CostumeDataSet::Instance().GetCostume(index).GetPrefabPath(), AngleAxis(1, UP));
}

void GliderPreviewObject::Skin(int index) {
    Show(GliderDataSet::Instance().GetGlider(index).GetPrefabPath(), AngleAxis(90, -RIGHT));
}

}  // namespace kerfu
