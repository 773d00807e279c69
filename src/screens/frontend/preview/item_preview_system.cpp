/*
 * Shows costume parts and gliders live at a spawn point, and turns items into sprites with a
 * camera of its own. The live path goes through GetItemPart, which keeps one display object out of
 * the pool at a time. The picture path takes a copy from an ItemPool, skins it, frames it by its
 * bounds, renders once and gives the copy back. SetUp has to run before a picture is taken, so the
 * picture methods call it themselves, and once the camera is found further calls leave early.
 */
#include "screens/frontend/preview/item_preview_system.h"

#include "core/data/glider_data_set.h"
#include "core/global.h"
#include "core/pool/object_pool.h"
#include "core/util/marlok_extensions.h"
#include "engine/canvas/sprite.h"
#include "engine/particles/trail.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "gameplay/doll/player_costume.h"
#include "gameplay/logic/scene_switches.h"
#include "screens/frontend/preview/item_preview_object.h"

namespace kerfu {
namespace {

constexpr int LOW_MEMORY_MEGABYTES = 512;

}  // namespace

KERFU_COMPONENT(ItemPreviewSystem);

void ItemPreviewSystem::Declare(Fields<ItemPreviewSystem>& type) {
    type.Field("costumePartObjectPool", &ItemPreviewSystem::costumePartObjectPool)
        .Field("costumeSystem", &ItemPreviewSystem::costumeSystem)
        .Field("renderEdgeWidth", &ItemPreviewSystem::renderEdgeWidth)
        .Field("cameraZ", &ItemPreviewSystem::cameraZ)
        .Field("spawnPoint", &ItemPreviewSystem::spawnPoint);
}

void ItemPreviewSystem::SetUp() {
    if (!spawnPoint) spawnPoint = Object()->Find("SpawnPoint");
    // Without "Camera/Lights" the pools stay empty, and at() in GetPreviewObject throws.
    if (camera || !Object()->Find("Camera/Lights")) return;
    lights = Object()->Require("Camera/Lights");
    camera = Object()->GetInChildren<Camera>(Search::IncludeInactive);
    camera->SetEnabled(false);
    spawnPoint = Object()->Require("RenderPosition");
    // The children of "Pool" must stand in the order of ItemType, because that value is the index
    // into itemPreviewPool.
    for (SceneObject* original : Object()->Require("Pool")->Children()) {
        original->SetActive(false);
        itemPreviewPool.push_back({original->Require<ItemPreviewObject>(), {}});
    }
    instance = this;
}

SceneObject* ItemPreviewSystem::GetItemPart(std::string_view name) {
    // The last object goes back before the next is fetched, so asking twice for the same name can
    // reuse it.
    if (currentItem) costumePartObjectPool->ReleaseObject(currentItem);
    currentItem = costumePartObjectPool->GetObject(name);
    currentItem->SetParent(spawnPoint, Keep::LocalPose);
    currentItem->SetActive(true);
    return currentItem;
}

void ItemPreviewSystem::RenderCostumePart(int costumeIndex, CostumeLocation part) {
    SceneObject& item = *GetItemPart(EnumName(part));
    if (auto* scaleKeeper = item.Get<TransformSetLocalScale>()) scaleKeeper->SetEnabled(false);
    const auto& meshes = item.Require<ItemPreviewObject>()->costumePartMeshes;
    costumeSystem->SetSceneLimbFilters({meshes.begin(), meshes.end()}, static_cast<int>(part));
    costumeSystem->GetCostumePart(static_cast<int>(part)).ChangeCostume(costumeIndex, true);
    ItemPreviewObject::SetLayerOnChildren(item, spawnPoint->Layer());
}

void ItemPreviewSystem::ShowGliderPreview(int gliderIndex) {
    SceneObject& holder = *GetItemPart("Glider")->Require("Mesh");
    // The holder comes from a pool and may still carry the glider of its last use.
    for (SceneObject* shown : holder.Children()) shown->Destroy();
    const std::string path = GliderDataSet::Instance().GetGlider(gliderIndex).GetPrefabPath();
    SceneObject* mesh = Instantiate(Templates::Require(path)->Require("Mesh"), &holder);
    for (Trail* trail : mesh->GetAllInChildren<Trail>()) trail->SetEnabled(false);
    ItemPreviewObject::SetLayerOnChildren(*mesh, spawnPoint->Layer());
}

// Looks for a copy whose own active flag is off, and adds one if all are in use. The original is
// only copied from and not handed out, so it stays unskinned.
ItemPreviewObject* ItemPreviewSystem::ItemPool::Get() {
    auto idle = std::ranges::find_if(
        pool, [](const auto& item) { return !item->Object()->IsActiveSelf(); });
    if (idle == pool.end()) {
        SceneObject* shelf = original->Object()->Parent();
        idle =
            pool.insert(idle, Instantiate(original->Object(), shelf)->Require<ItemPreviewObject>());
        (*idle)->shelf = shelf;
        (*idle)->Initialize();
    }
    (*idle)->SetActive(true);
    return *idle;
}

ItemPreviewObject* ItemPreviewSystem::GetPreviewObject(ItemType type, int skinIndex) {
    SetUp();
    ItemPreviewObject* item = itemPreviewPool.at(static_cast<size_t>(type)).Get();
    if (skinIndex >= 0) item->Skin(skinIndex);
    return item;
}

std::shared_ptr<RenderTarget> ItemPreviewSystem::GetTemporaryRenderTexture(int size) {
    // Only the standard size shrinks: at 512 MB or less, 128 becomes 64, while a request for 256
    // stays 256.
    if (size == ITEM_TEX_SIZE && Global::SystemMemorySize() <= LOW_MEMORY_MEGABYTES) {
        size = ITEM_TEX_SIZE_LOW_MEM;
    }
    return std::make_shared<RenderTarget>(size, size);
}

std::shared_ptr<Sprite> ItemPreviewSystem::CreateItemSprite(ItemType type, int index,
                                                            int renderSize) {
    return CreateItemSprite(*GetPreviewObject(type, index)->Object(), renderSize);
}

std::shared_ptr<Sprite> ItemPreviewSystem::CreateItemSprite(SceneObject& object, int renderSize) {
    SetUp();
    // Previews still out at the spawn point would end up in the picture.
    for (ItemPreviewObject* other : spawnPoint->GetAllInChildren<ItemPreviewObject>()) {
        if (other->Object() != &object) other->Release();
    }
    object.SetParent(spawnPoint, Keep::LocalPose);
    object.SetLocalPosition(Vec3(0));
    const Bounds bounds = MarlokExtensions::GetRendererBounds(&object);
    // Moves the item by the gap between its pivot and the centre of its bounds, so that the centre
    // lands on the spawn point. With the pivot at x 10 and the centre at 10.5, the pivot goes to
    // 9.5.
    object.SetPosition(2.0f * object.Position() - bounds.Center());
    const float halfExtent = std::max(bounds.Size().x, bounds.Size().y) / 2 + renderEdgeWidth;
    // The view just covers the longer side plus the edge. For an item 4 wide and 2 high with the
    // default fields, halfExtent is 2.2, and at distance 8 the angle is about 30.8 degrees.
    camera->fieldOfView = 2 * std::atan(halfExtent / cameraZ) * RAD_TO_DEG;

    camera->target = GetTemporaryRenderTexture(renderSize);
    lights->SetActive(true);
    camera->Render();
    lights->SetActive(false);
    auto picture = std::exchange(camera->target, nullptr)->ReadPixels();

    if (auto* item = object.Get<ItemPreviewObject>()) item->Release();
    return Sprite::Of(std::move(picture));
}

}  // namespace kerfu
