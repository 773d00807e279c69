/*
 * Finds packaged files by searching a list of root folders in order, and keeps one shared copy of
 * each loaded asset in a map keyed by type and path. The reading functions all go through `Find`,
 * so they agree on which root wins. The templates in the header reach the map through `FindHeld`
 * and `AddHeld`.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/base/files.h"

namespace kerfu {
namespace {

namespace fs = std::filesystem;

// In search order, the latest added first.
std::vector<fs::path> roots;

using AssetKey = std::pair<std::type_index, std::string>;

// Never destroyed: by the time statics end, the devices that assets would be freed on are gone.
std::map<AssetKey, std::shared_ptr<void>>& HeldAssets() {
    static auto* assets = new std::map<AssetKey, std::shared_ptr<void>>;
    return *assets;
}

// Judges the name by its text alone: any ".." part is refused, even in "a/../b", which would end
// up inside. Absolute paths must go too, since joining one to a root with `/` would discard the
// root.
bool StaysInside(std::string_view name) {
    const fs::path path(name);
    return name.find('\0') == std::string_view::npos && !path.is_absolute() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

void Resources::AddRoot(fs::path root) {
    roots.insert(roots.begin(), std::move(root));
}

std::optional<fs::path> Resources::Find(std::string_view file) {
    if (!StaysInside(file)) return std::nullopt;
    for (const fs::path& root : roots) {
        std::error_code ignored;
        // The error code keeps a path that can't be examined from throwing; it counts as not found
        // and the search goes on to the next root.
        if (fs::path path = root / file; fs::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<Bytes> Resources::ReadBytes(std::string_view file) {
    const auto path = Find(file);
    return path ? ReadFile(*path) : std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view file) {
    const auto path = Find(file);
    return path ? ReadTextFile(*path) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) return {};
    // The set sorts the names and merges a file that several roots have into one entry.
    std::set<std::string> paths;
    for (const fs::path& root : roots) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            // Relative to the root, not to `folder`, so the result can be passed to `Load`: folder
            // "sounds" with ".wav" gives "sounds/steps/grass" for sounds/steps/grass.wav.
            const std::string name = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && name.ends_with(extension)) {
                paths.insert(name.substr(0, name.size() - extension.size()));
            }
        }
    }
    return {paths.begin(), paths.end()};
}

void Resources::UnloadUnused() {
    // A count of one means that only the map still holds the asset.
    const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // An asset that goes may have been the last user of another.
    while (std::erase_if(HeldAssets(), unused) > 0) {
    }
}

void Resources::ThrowMissing(std::string_view path) {
    throw ResourceError(fmt::format("the resource \"{}\" is missing", path));
}

std::shared_ptr<void> Resources::FindHeld(std::type_index type, std::string_view path) {
    const auto found = HeldAssets().find({type, std::string(path)});
    return found == HeldAssets().end() ? nullptr : found->second;
}

std::shared_ptr<void> Resources::AddHeld(std::type_index type, std::string_view path,
                                         std::shared_ptr<void> asset) {
    // A missing asset is not remembered, so the next `Load` looks for it again.
    if (!asset) return nullptr;
    // If the key was added since the caller looked, the earlier asset stays and is returned, and
    // the new copy is dropped. Everyone thus shares one copy.
    return HeldAssets().try_emplace({type, std::string(path)}, std::move(asset)).first->second;
}

}  // namespace kerfu
