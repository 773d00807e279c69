/*
 * Loads pictures by path in the background and hands them to an image or a mesh renderer. A
 * component hides its target and builds one or more candidate paths; a routine then reads files
 * that are not yet cached on a worker, keeps their bytes in a shared map, and decodes the first
 * that could be read. The callback sets the picture and enables the target again, so a load that
 * yields nothing leaves it hidden.
 */
#include "ui/loaders/async_resource_loaders.h"

#include "core/global.h"
#include "engine/canvas/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "ui/translation/composite_format.h"

namespace kerfu {
namespace {

using OnLoaded = std::function<void(std::shared_ptr<Texture>)>;

/// The bytes of every file read so far, by path.
std::map<std::string, Bytes> data;

Routine ReadIntoCache(std::string path) {
    // Shared by the routine and the worker's function, so both can reach the result; it stays
    // empty when the read fails.
    const auto bytes = std::make_shared<std::optional<Bytes>>();
    std::function<void()> read = [bytes, path] { *bytes = Resources::ReadBytes(path); };
    co_await OnWorker(std::move(read));
    // If another load of the same path got here first, its entry stays.
    if (*bytes) data.try_emplace(path, std::move(**bytes));
}

Routine LoadFirst(std::vector<std::string> paths, OnLoaded onLoaded) {
    for (const std::string& path : paths) {
        // A failed read leaves no entry, so the next request for that path tries the file again.
        if (!data.contains(path)) co_await ReadIntoCache(path);
        if (!data.contains(path)) continue;
        if (auto texture = Texture::Decode(data[path])) onLoaded(std::move(texture));
        // The first file that could be read settles the search, even if it does not decode.
        co_return;
    }
}

/// On the app-wide object, so that it ends even if whoever asked is put to sleep.
void StartLoading(std::vector<std::string> paths, OnLoaded onLoaded) {
    Global::instance->StartRoutine(LoadFirst(std::move(paths), std::move(onLoaded)));
}

std::string Formatted(const std::string& format, std::initializer_list<FormatArgument> arguments) {
    return CompositeFormat(format, arguments);
}

}  // namespace

KERFU_COMPONENT(BaseAsyncResourceImageLoader);
KERFU_COMPONENT(BaseAsyncResourceTextureLoader);

void AsyncResourceLoader::Declare(Fields<AsyncResourceLoader>& type) {
    type.Field("overrideImageName", &AsyncResourceLoader::overrideImageName);
}

std::string AsyncResourceLoader::ImageName() const {
    return overrideImageName.empty() ? Object()->Name() : overrideImageName;
}

void BaseAsyncResourceImageLoader::OnStart() {
    LoadImage(Object()->Require<Image>(), Formatted(GetResourceFormat(), {ImageName()}));
}

void BaseAsyncResourceImageLoader::LoadImage(Image* image, const std::string& filepath) {
    image->SetEnabled(false);
    StartLoading({filepath}, Guarded(image, [image](std::shared_ptr<Texture> texture) {
                     image->SetSprite(Sprite::Of(std::move(texture)));
                     image->SetEnabled(true);
                 }));
}

void BaseAsyncResourceTextureLoader::OnStart() {
    Object()->Require<MeshRenderer>()->SetEnabled(false);
    std::vector<std::string> paths;
    for (const std::string& folder : GetFolders()) {
        paths.push_back(Formatted(GetResourceFormat(), {folder, ImageName()}));
    }
    // Without folders the name itself fills "{0}".
    if (paths.empty()) paths.push_back(Formatted(GetResourceFormat(), {ImageName()}));

    StartLoading(std::move(paths), Guarded(this, [this](std::shared_ptr<Texture> texture) {
                     // The cache holds bytes and each load decodes its own texture, so this wrap
                     // mode does not spread to other users of the file.
                     texture->wrap = Texture::Wrap::Repeat;
                     auto* renderer = Object()->Require<MeshRenderer>();
                     renderer->SetMaterial(Resources::Require<Material>(GetMaterialPath()));
                     // The material has to be set first: the texture goes on the renderer's own
                     // copy, not on the shared resource.
                     renderer->OwnMaterial().SetTexture(Material::MAIN_TEXTURE, std::move(texture));
                     renderer->SetEnabled(true);
                 }));
}

}  // namespace kerfu
