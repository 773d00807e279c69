// The baked-mesh cache: a theme's file of bakes, read as the game reads it when the theme comes.
// The seed is a prop's entry from the game's own cache, under the name that is asked for.

#include "core/save/file_cache.h"
#include "engine/base/files.h"
#include "engine/render/mesh.h"
#include "fuzz_game.h"
#include "world/bake/vertex_bake_config.h"

using namespace kerfu;

namespace {

constexpr const char* THEME = "Fuzz";

std::filesystem::path File(VertexBakeConfig& config) {
    return config.Cache()->GetPath() / (std::string(THEME) + ".vfm");
}

VertexBakeConfig& Config() {
    static VertexBakeConfig config;
    if (config.name.empty()) {
        config.name = "FuzzBakes";
        config.cacheVersion = "1";
    }
    return config;
}

/// Loads the bytes as the theme's file; answers the bake "k", if the file has it.
const VertexBakeConfig::Meshes* Load(ByteView content) {
    VertexBakeConfig& config = Config();
    config.UnloadAllBakes("");
    config.Unload("");
    if (!WriteFile(File(config), content)) std::abort();
    config.Load(THEME);
    return config.TryGetMeshes(THEME, "k");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzGame::Start();
    // One bake "k" of one empty slot: if it isn't found, the file was not where the game reads it.
    if (!Load(Bytes{1, 'k', 1, 0, 0})) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The meshes of every bake that reads are made as the game makes them, and unpacked as their
    // first draw unpacks them.
    if (const VertexBakeConfig::Meshes* meshes = Load(AsView(data, size))) {
        for (const auto& mesh : *meshes) {
            if (mesh) mesh->Restore();
        }
    }
    return 0;
}
