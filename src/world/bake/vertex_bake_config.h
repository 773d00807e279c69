#pragma once

#include <map>
#include <optional>

#include "world/bake/bake_group.h"

namespace kerfu {

class BinaryReader;
class FileCache;
class Mesh;
class PackedMesh;
class ReadableFile;
struct VertexFilteredMeshInfo;

/// Says which materials are baked together, and keeps the results: in one ".vfm" file for each
/// theme, so that a later launch need not bake, and by theme the meshes, whose records wait in that
/// file until they are first drawn. A loaded one is never freed.
class VertexBakeConfig {
public:
    /// A slot may be null: its meshes were too many to bake, or none.
    using Meshes = std::vector<std::shared_ptr<Mesh>>;
    using Records = std::vector<std::optional<VertexFilteredMeshInfo>>;

    struct SourceIndex {
        int group;
        int source;
    };

    VertexBakeConfig();
    ~VertexBakeConfig();

    static void Declare(Fields<VertexBakeConfig>& type);
    static std::shared_ptr<VertexBakeConfig> LoadResource(const std::string& path);

    static void SaveAllBakes();
    /// An empty name keeps none.
    static void UnloadAllBakes(const std::string& unlessTheme);

    /// Nothing for a material that isn't baked.
    std::optional<SourceIndex> GetBakeSource(const Material* material) const;

    /// Makes that theme the current one, and looks the bake up. Null when it has none.
    const Meshes* TryGetMeshes(const std::string& themeName, const std::string& bakeName);
    /// Stores a bake for the current theme. A name's first meshes stay, unless they are too few.
    /// The meshes are packed until they are first drawn.
    void AddMeshes(const std::string& bakeName, const Records& infos, Meshes meshes);

    void Load(const std::string& themeName);
    /// Closes the file, which stays open while bakes come in.
    void Save();
    bool IsSaved() const { return !file; }
    void Unload(const std::string& unlessTheme);
    const std::string& GetCurrentTheme() const { return currentTheme; }
    /// Holds a file of bakes per theme; null without a `cacheVersion`.
    FileCache* Cache();

    std::string name;
    /// Names the cache's folder; without one there is no file.
    std::string cacheVersion;
    /// Resource folders that the bakes come from. A change in them starts a new cache.
    std::vector<std::string> cacheFollows;
    std::vector<BakeGroup> bakeGroups;
    /// How much of the cache's file is read at a time, at first, as a launch reads the entries.
    static inline size_t readWindow = 1 << 20;

private:
    using Bakes = std::map<std::string, Meshes>;

    void Remember(const std::string& bakeName, Meshes meshes);
    void SaveMeshes(const std::string& key, const std::vector<std::optional<PackedMesh>>& meshes);
    bool OpenFile();
    /// Reads the current theme's file, of `size` bytes, from `endOfCache` on.
    void LoadAllMeshes(uint64_t size);
    /// One entry, at `from` in the file plus where the input stands; false where it is damaged.
    bool LoadEntry(BinaryReader& input, uint64_t from);

    std::unique_ptr<FileCache> cache;
    std::string currentTheme;
    /// By theme, the current one among them.
    std::map<std::string, Bakes> bakedMeshes;
    /// Where the last whole entry of the current theme's file ends. Unknown, and then nothing is
    /// written, for a theme that came back from memory.
    std::optional<size_t> endOfCache;
    std::unique_ptr<std::ostream> file;
    /// The current theme's file, from which its meshes read their records when first drawn.
    std::shared_ptr<const ReadableFile> readable;
};

}  // namespace kerfu
