#include "world/theme/cubemap_resource.h"

#include <atomic>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/base/workers.h"
#include "engine/render/cube_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/routine.h"

namespace kerfu {
namespace {

using Faces = std::array<CubeTexture::PackedFace, CubeTexture::FACE_COUNT>;

/// A face in colour blocks, decoded and packed a row of blocks at a time so that no face's pixels
/// are held; with no blocks when the file is missing, damaged or of another size. A face to be
/// shrunk is decoded whole, to be halved.
CubeTexture::PackedFace LoadFace(const std::string& file, bool shrink, int size) {
    const Bytes bytes = Resources::ReadBytes(file).value_or(Bytes{});
    if (!shrink) return CubeTexture::PackJpeg(bytes, size);
    auto face = Texture::Decode(bytes);
    if (face) face = std::make_shared<Texture>(face->Halved());
    if (!face || face->width != size || face->height != size) return {};
    return CubeTexture::Pack(*face);
}

std::string FaceFile(const std::string& path, int index) {
    return fmt::format("{}{}.jpg", path, index);
}

/// Packing a face takes a good part of a second: two workers take three faces each, one after the
/// other, beside the scene's start on this thread. Each face holds only its blocks and a band of
/// its rows while it is packed (4 MB of pixels each when faces were decoded whole, at the heap's
/// peak). Answers how many are left. Outside the routine, so that each job owns copies of all it
/// uses even if the routine is stopped first: a lambda made in a coroutine's body may reach into
/// the coroutine's frame.
std::shared_ptr<std::atomic<int>> LoadOnWorkers(const std::string& path, bool shrink, int size,
                                                const std::shared_ptr<Faces>& faces) {
    constexpr int AT_ONCE = 2;
    auto left = std::make_shared<std::atomic<int>>(CubeTexture::FACE_COUNT);
    for (int first = 0; first < AT_ONCE; ++first) {
        Workers::Submit([path, shrink, size, faces, left, first] {
            for (int i = first; i < CubeTexture::FACE_COUNT; i += AT_ONCE) {
                (*faces)[i] = LoadFace(FaceFile(path, i), shrink, size);
                --*left;
            }
        });
    }
    return left;
}

Routine LoadFaces(std::string path, std::shared_ptr<CubeTexture> cube, bool shrink, bool loadAsync,
                  CubemapResource::Callback onLoaded) {
    const auto faces = std::make_shared<Faces>();
    const int size = cube->size;
    if (loadAsync) {
        const std::shared_ptr<std::atomic<int>> left = LoadOnWorkers(path, shrink, size, faces);
        // Asked once a frame, as for any job on a worker.
        do {
            co_await NextFrame();
        } while (*left > 0);
    } else {
        for (int i = 0; i < CubeTexture::FACE_COUNT; ++i) {
            (*faces)[i] = LoadFace(FaceFile(path, i), shrink, size);
        }
    }
    for (int i = 0; i < CubeTexture::FACE_COUNT; ++i) {
        if ((*faces)[i].blocks.empty()) {
            throw ResourceError(FaceFile(path, i) + " is missing, damaged or of the wrong size");
        }
    }
    for (int i = 0; i < CubeTexture::FACE_COUNT; ++i) cube->SetFace(i, std::move((*faces)[i]));
    // On this thread once every face is in, not in a face's job, which would race the device
    // taking the faces of a cube already drawn.
    cube->FindPlainPart();
    cube->Changed();
    onLoaded(cube);
}

}  // namespace

void CubemapResource::LoadFromResources(std::string path, int size, bool shrink,
                                        std::shared_ptr<CubeTexture> existing, bool loadAsync,
                                        Callback onLoaded) {
    if (!existing) existing = std::make_shared<CubeTexture>(shrink ? size / 2 : size);
    // No object owns the routine: the sky is the whole program's, and loads across scenes.
    Routines::Start(
        LoadFaces(std::move(path), std::move(existing), shrink, loadAsync, std::move(onLoaded)));
}

}  // namespace kerfu
