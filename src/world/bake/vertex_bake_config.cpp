#include "world/bake/vertex_bake_config.h"

#include <algorithm>
#include <fstream>

#include "core/save/file_cache.h"
#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "world/bake/packed_mesh.h"
#include "world/bake/vertex_filtered_mesh_info.h"

namespace kerfu {
namespace {

// "b": each mesh packed, as it waits in memory for its first draw.
constexpr const char* CACHE_FORMAT = "b";
constexpr const char* EXTENSION = ".vfm";
/// An entry counts its slots in one byte.
constexpr size_t MAX_SLOTS = 255;
constexpr uint8_t EMPTY_SLOT = 0;
constexpr size_t FINGERPRINT_LENGTH = 8;

std::vector<std::shared_ptr<VertexBakeConfig>> configs;

/// Changes when any file in the folders does.
std::string Fingerprint(const std::vector<std::string>& folders) {
    BinaryWriter state;
    for (const std::string& folder : folders) {
        for (const std::string& name : Resources::List(folder, "")) {
            const std::filesystem::path path = Resources::Find(name).value_or("");
            std::error_code ignored;
            state.WriteString(name);
            state.Write<uint64_t>(file_size(path, ignored));
            state.Write<int64_t>(last_write_time(path, ignored).time_since_epoch().count());
        }
    }
    return ToHex(Md5(state.Data())).substr(0, FINGERPRINT_LENGTH);
}

}  // namespace

VertexBakeConfig::VertexBakeConfig() = default;
VertexBakeConfig::~VertexBakeConfig() = default;

void VertexBakeConfig::Declare(Fields<VertexBakeConfig>& type) {
    type.Field("cacheVersion", &VertexBakeConfig::cacheVersion)
        .Field("cacheFollows", &VertexBakeConfig::cacheFollows)
        .Field("bakeGroups", &VertexBakeConfig::bakeGroups);
}

std::shared_ptr<VertexBakeConfig> VertexBakeConfig::LoadResource(const std::string& path) {
    auto config = LoadRecord<VertexBakeConfig>(path);
    if (!config) return nullptr;
    config->name = path.substr(path.rfind('/') + 1);
    std::vector<const Material*> seen;
    for (const BakeGroup& group : config->bakeGroups) {
        if (!group.target.material) throw ResourceError(path + ": a target has no material");
        for (const BakeSource& source : group.sources) {
            if (!source.material || std::ranges::count(seen, source.material.get()) > 0) {
                throw ResourceError(path + ": each source needs a material of its own");
            }
            seen.push_back(source.material.get());
        }
    }
    return configs.emplace_back(std::move(config));
}

void VertexBakeConfig::SaveAllBakes() {
    for (const auto& config : configs) config->Save();
}

void VertexBakeConfig::UnloadAllBakes(const std::string& unlessTheme) {
    for (const auto& config : configs) config->Unload(unlessTheme);
}

std::optional<VertexBakeConfig::SourceIndex> VertexBakeConfig::GetBakeSource(
    const Material* material) const {
    for (int group = 0; group < std::ssize(bakeGroups); ++group) {
        const std::vector<BakeSource>& sources = bakeGroups[group].sources;
        for (int source = 0; source < std::ssize(sources); ++source) {
            if (sources[source].material.get() == material) return SourceIndex{group, source};
        }
    }
    return std::nullopt;
}

const VertexBakeConfig::Meshes* VertexBakeConfig::TryGetMeshes(const std::string& themeName,
                                                               const std::string& bakeName) {
    if (!themeName.empty()) Load(themeName);
    const Bakes& bakes = bakedMeshes[currentTheme];
    const auto found = bakes.find(bakeName);
    return found == bakes.end() ? nullptr : &found->second;
}

void VertexBakeConfig::AddMeshes(const std::string& bakeName, const Records& infos, Meshes meshes) {
    std::vector<std::optional<PackedMesh>> packed;
    for (size_t i = 0; i < infos.size(); ++i) {
        if (!infos[i] || infos[i]->IsEmpty()) {
            packed.emplace_back();
            continue;
        }
        packed.emplace_back(*infos[i]);
        if (i < meshes.size() && meshes[i]) packed.back()->Into(*meshes[i]);
    }
    SaveMeshes(bakeName, packed);
    Remember(bakeName, std::move(meshes));
}

void VertexBakeConfig::Remember(const std::string& bakeName, Meshes meshes) {
    const auto [entry, isNew] = bakedMeshes[currentTheme].try_emplace(bakeName);
    Meshes& stored = entry->second;
    if (isNew || (!stored.empty() && stored.size() < meshes.size())) stored = std::move(meshes);
}

void VertexBakeConfig::Load(const std::string& themeName) {
    if (themeName == currentTheme) return;
    Save();
    currentTheme = themeName;
    endOfCache.reset();
    readable.reset();
    if (!bakedMeshes.try_emplace(themeName).second || !Cache()) return;
    // Read through what stays open, so that the records left in it are of what was read.
    const std::filesystem::path path = Cache()->GetPath() / (themeName + EXTENSION);
    readable = ReadableFile::Open(path);
    const auto size = readable ? readable->Size() : std::nullopt;
    std::error_code error;
    if (!size && exists(path, error)) {
        // A file that is there but can't be read is left as it is: meshes may wait in it.
        readable.reset();
        return;
    }
    endOfCache = 0;
    if (size) LoadAllMeshes(*size);
}

void VertexBakeConfig::Save() {
    file.reset();
}

void VertexBakeConfig::Unload(const std::string& unlessTheme) {
    std::erase_if(bakedMeshes, [&](const auto& entry) { return entry.first != unlessTheme; });
    if (currentTheme == unlessTheme) return;
    Save();
    endOfCache.reset();
    readable.reset();
    currentTheme = bakedMeshes.empty() ? "" : unlessTheme;
}

void VertexBakeConfig::SaveMeshes(const std::string& key,
                                  const std::vector<std::optional<PackedMesh>>& meshes) {
    if (meshes.size() > MAX_SLOTS || !OpenFile()) return;
    BinaryWriter entry;
    entry.WriteString(key);
    entry.Write<uint8_t>(static_cast<uint8_t>(meshes.size()));
    std::vector<std::pair<const PackedMesh*, size_t>> records;
    for (const auto& mesh : meshes) {
        if (mesh) {
            records.emplace_back(&*mesh, mesh->Write(entry));
        } else {
            entry.Write<uint8_t>(EMPTY_SLOT);
        }
    }
    if (*file << AsText(entry.Data()) << std::flush) {
        // Only where the file is seen to hold them: it may have been replaced since it was opened,
        // or another copy of the game may write to it as well.
        const auto written =
            readable ? readable->Read(*endOfCache, entry.Data().size()) : std::nullopt;
        if (written == entry.Data()) {
            for (const auto& [mesh, at] : records) mesh->KeptIn(readable, *endOfCache + at);
        }
        *endOfCache += entry.Data().size();
    } else {
        Save();  // Opening it again cuts the half-written entry off.
    }
}

bool VertexBakeConfig::OpenFile() {
    if (file) return true;
    if (!endOfCache) return false;
    const std::filesystem::path path = Cache()->GetPath() / (currentTheme + EXTENSION);
    auto stream = Cache()->OpenWrite(currentTheme + EXTENSION, std::ios::app);
    std::error_code error;
    resize_file(path, *endOfCache, error);
    if (error || !stream) {
        Log::Warning("baked meshes can't be kept in {}", path.string());
        endOfCache.reset();
        return false;
    }
    file = std::make_unique<std::ofstream>(std::move(*stream));
    // The file being written, whatever was read before; meshes read from that keep it.
    readable = ReadableFile::Open(path);
    return true;
}

void VertexBakeConfig::LoadAllMeshes(uint64_t size) {
    // Read a part of the file at a time: only the entries' headings are wanted now (the records'
    // frames are read again as their meshes are first drawn), and the whole file is megabytes.
    size_t window = readWindow;
    while (*endOfCache < size) {
        const uint64_t from = *endOfCache;
        const size_t length = static_cast<size_t>(std::min<uint64_t>(window, size - from));
        const auto bytes = readable->Read(from, length);
        if (!bytes) return;
        const bool toTheEnd = from + length == size;
        BinaryReader input(*bytes);
        try {
            while (input.Remaining() > 0) {
                if (!LoadEntry(input, from)) return;
            }
        } catch (const FormatError& error) {
            // An entry cut off by the part read is read again from its start, in a larger part
            // if it is the first; one cut off by the file's end is where a write stopped.
            if (toTheEnd) {
                Log::Warning("a stored record was refused: {}", error.what());
                return;
            }
            if (*endOfCache == from) window *= 2;
        }
    }
}

bool VertexBakeConfig::LoadEntry(BinaryReader& input, uint64_t from) {
    const std::string key = input.ReadString();
    Meshes meshes(input.Read<uint8_t>());
    for (std::shared_ptr<Mesh>& mesh : meshes) {
        if (BinaryReader(input).Read<uint8_t>() == EMPTY_SLOT) {
            input.Read<uint8_t>();
        } else if (const auto packed = PackedMesh::Read(input, readable, from)) {
            mesh = packed->ToMesh();
        } else {
            return false;
        }
    }
    Remember(key, std::move(meshes));
    endOfCache = from + input.Position();
    return true;
}

FileCache* VertexBakeConfig::Cache() {
    if (!cache && !cacheVersion.empty()) {
        const std::string content = cacheFollows.empty() ? "" : "-" + Fingerprint(cacheFollows);
        cache = std::make_unique<FileCache>(name, cacheVersion + content + CACHE_FORMAT);
    }
    return cache.get();
}

}  // namespace kerfu
