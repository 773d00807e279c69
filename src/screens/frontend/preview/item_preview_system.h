#pragma once

#include "core/data/costume_location.h"
#include "engine/scene/component.h"

namespace kerfu {

class Camera;
class ItemPreviewObject;
class ObjectPool;
class PlayerCostume;
class RenderTarget;
struct Sprite;

/// Shows a prize as a live object at its spawn point. With the children "Camera/Lights",
/// "RenderPosition" and "Pool" it can also photograph an item.
class ItemPreviewSystem : public Component {
public:
    enum class ItemType { Costume, Glider };

    static constexpr int ITEM_TEX_SIZE = 128;
    static constexpr int ITEM_TEX_SIZE_LOW_MEM = 64;

    static void Declare(Fields<ItemPreviewSystem>& type);

    /// Where the next items are shown.
    void ShowAt(SceneObject* place) { spawnPoint = place; }
    void RenderCostumePart(int costumeIndex, CostumeLocation part);
    void ShowGliderPreview(int gliderIndex);
    /// Shows the pool's display object of that name in place of the last.
    SceneObject* GetItemPart(std::string_view name);

    std::shared_ptr<Sprite> CreateItemSprite(ItemType type, int index, int renderSize);
    std::shared_ptr<Sprite> CreateItemSprite(SceneObject& object, int renderSize);
    /// Skinned, unless `skinIndex` is negative.
    ItemPreviewObject* GetPreviewObject(ItemType type, int skinIndex);
    static std::shared_ptr<RenderTarget> GetTemporaryRenderTexture(int size);

    /// The last one that has set up a camera.
    static inline Handle<ItemPreviewSystem> instance;

private:
    struct ItemPool {
        ItemPreviewObject* Get();

        Handle<ItemPreviewObject> original;
        std::vector<Handle<ItemPreviewObject>> pool;
    };

    void OnCreate() override { SetUp(); }
    void SetUp();

    Handle<ObjectPool> costumePartObjectPool;
    Handle<PlayerCostume> costumeSystem;
    /// Around the item in a picture, and from the camera to it.
    float renderEdgeWidth = 0.2f;
    float cameraZ = 8;

    Handle<SceneObject> currentItem;
    Handle<SceneObject> spawnPoint;
    Handle<SceneObject> lights;
    Handle<Camera> camera;
    /// By `ItemType`.
    std::vector<ItemPool> itemPreviewPool;
};

}  // namespace kerfu
