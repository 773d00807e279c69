/*
 * Holds one sky cube and one material for the whole program and, as a component, takes pictures
 * with the cameras below it. ApplySkybox and LoadFromResources leave the reading to
 * CubemapResource, whose callback puts the cube in the material and records its theme. The
 * material outlives the cube, so a scene that already has it needs no second call when the faces
 * arrive. The cameras are readied in OnCreate and drawn once, by OnUpdate, after the wait.
 */
#include "world/theme/skybox_renderer.h"

#include "core/global.h"
#include "engine/base/files.h"
#include "engine/base/storage.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/cube_texture.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "platform/device.h"
#include "world/theme/cubemap_resource.h"
#include "world/theme/theme_info_set.h"

namespace kerfu {
namespace {

constexpr int SKY_SIZE = 1024;
constexpr int SMALL_DEVICE_MEGABYTES = 768;
constexpr int TOOL_SAMPLES = 8;
constexpr const char* SKY_PROPERTY = "_Tex";

std::shared_ptr<CubeTexture> currentTex;
std::shared_ptr<Material> skyMaterial;
int currentTheme = -1;
bool asyncLoadInProgress = false;

int Resolve(int theme) {
    return theme < 0 ? ThemeInfo::CurrentIndex() : theme;
}

}  // namespace

KERFU_COMPONENT(SkyboxRenderer);

void SkyboxRenderer::Declare(Fields<SkyboxRenderer>& type) {
    type.Field("writeToDisk", &SkyboxRenderer::writeToDisk)
        .Field("faceWidth", &SkyboxRenderer::faceWidth)
        .Field("faceHeight", &SkyboxRenderer::faceHeight)
        .Field("yieldTime", &SkyboxRenderer::yieldTime);
}

void SkyboxRenderer::ApplySkybox(int theme, bool loadAsync) {
    // A loaded cube stays here whatever its theme; LoadFromResources is what compares themes.
    if (!currentTex && !asyncLoadInProgress) LoadFromResources(theme, loadAsync, {});
    if (skyMaterial) RenderSettings::Current().skybox = skyMaterial;
}

void SkyboxRenderer::LoadFromResources(int theme, bool loadAsync, std::function<void()> onLoaded) {
    theme = Resolve(theme);
    if (currentTex && currentTheme == theme) {
        if (onLoaded) onLoaded();
        return;
    }
    const std::string folder =
        Global::ResourceRoot() + "/SkyBox/" + ThemeInfoSet::Instance().data.at(theme)->name + "/";
    asyncLoadInProgress = true;
    if (!skyMaterial) {
        skyMaterial = std::make_shared<Material>("Custom/Skybox");
        skyMaterial->name = "NewSky";
    }
    // The next theme's faces go into the same cube, passed on as currentTex, so the material does
    // without it until the callback.
    skyMaterial->textures.erase(SKY_PROPERTY);
    const int memory = Device::Get().MemorySize();
    // A reading of 0 keeps faces of 1024; one of 512 has new cubes made with faces of 512.
    const bool shrink = memory > 0 && memory <= SMALL_DEVICE_MEGABYTES;
    CubemapResource::LoadFromResources(folder, SKY_SIZE, shrink, currentTex, loadAsync,
                                       [theme, onLoaded](std::shared_ptr<CubeTexture> cube) {
                                           skyMaterial->textures[SKY_PROPERTY].cube = cube;
                                           currentTex = std::move(cube);
                                           // `theme` was resolved before the load began, so a
                                           // change of the current theme meanwhile can't mislabel
                                           // the cube.
                                           currentTheme = theme;
                                           asyncLoadInProgress = false;
                                           if (onLoaded) onLoaded();
                                       });
}

void SkyboxRenderer::Unload(int exceptTheme) {
    if (!currentTex || currentTheme == Resolve(exceptTheme)) return;
    // The material itself stays, without a texture, for the next load to fill.
    skyMaterial->textures.erase(SKY_PROPERTY);
    currentTex = nullptr;
    currentTheme = -1;
}

void SkyboxRenderer::OnCreate() {
    for (Camera* camera : Object()->GetAllInChildren<Camera>()) {
        camera->target = std::make_shared<RenderTarget>(faceWidth, faceHeight, TOOL_SAMPLES);
        camera->SetEnabled(false);
        cameras.emplace_back(camera);
    }
    startTime = Time::Now() + yieldTime;
}

void SkyboxRenderer::OnUpdate() {
    if (!rendered && Time::Now() >= startTime) Render();
}

void SkyboxRenderer::Render() {
    // Set first, so that a failed write, which ends the loop, is not tried again each frame.
    rendered = true;
    for (const Handle<Camera>& camera : cameras) {
        camera->Render();
        if (!writeToDisk) continue;
        const auto file = Storage::dataFolder / "SkyTextures" / (camera->Object()->Name() + ".png");
        if (!WriteFile(file, camera->target->ReadPixels()->EncodePng())) return;
    }
}

}  // namespace kerfu
