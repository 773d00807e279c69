#include "world/theme/cubemap_resource.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/render/cube_texture.h"
#include "engine/scene/routine.h"

namespace kerfu {
namespace {

using Faces = decltype(CubeTexture::faces);

std::shared_ptr<Texture> LoadFace(const std::string& file, bool shrink) {
    const auto face = Texture::Decode(Resources::ReadBytes(file).value_or(Bytes{}));
    return face && shrink ? std::make_shared<Texture>(face->Halved()) : face;
}

Routine LoadFaces(std::string path, std::shared_ptr<CubeTexture> cube, bool shrink, bool loadAsync,
                  CubemapResource::Callback onLoaded) {
    const auto faces = std::make_shared<Faces>();
    for (int i = 0; i < CubeTexture::FACE_COUNT; ++i) {
        const std::string file = fmt::format("{}{}.jpg", path, i);
        std::function<void()> load = [=] { (*faces)[i] = LoadFace(file, shrink); };
        if (loadAsync) {
            co_await OnWorker(std::move(load));
        } else {
            load();
        }
        const auto& face = (*faces)[i];
        if (!face || face->width != cube->size || face->height != cube->size) {
            throw ResourceError(file + " is missing, damaged or of the wrong size");
        }
    }
    cube->faces = std::move(*faces);
    cube->FindPlainPart();
    cube->Changed();
    onLoaded(cube);
}

}  // namespace

void CubemapResource::LoadFromResources(std::string path, int size, bool shrink,
                                        std::shared_ptr<CubeTexture> existing, bool loadAsync,
                                        Callback onLoaded) {
    if (!existing) existing = std::make_shared<CubeTexture>(shrink ? size / 2 : size, shrink);
    // No object owns the routine: the sky is the whole program's, and loads across scenes.
    Routines::Start(
        LoadFaces(std::move(path), std::move(existing), shrink, loadAsync, std::move(onLoaded)));
}

}  // namespace kerfu
