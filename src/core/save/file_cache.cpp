/*
 * Keeps a cache folder with one subfolder per version, clearing out the rest on construction and
 * creating its own only when something is written.
 */
#include "core/save/file_cache.h"

#include "core/save/marlok_io.h"

namespace kerfu {
namespace fs = std::filesystem;

FileCache::FileCache(const std::string& name, std::string version)
    : cachePath(fs::path(MarlokIO::TemporaryCachePath()) / name), version(std::move(version)) {
    Clean();
}

std::optional<std::ofstream> FileCache::OpenWrite(const std::string& fileName,
                                                  std::ios::openmode mode) const {
    // A folder that can't be created shows up below, as a stream that fails to open.
    std::error_code ignored;
    fs::create_directories(GetPath(), ignored);
    std::ofstream stream(GetPath() / fileName, mode | std::ios::binary);
    if (!stream) return std::nullopt;
    return stream;
}

bool FileCache::Load(const std::string& fileName, const Persist::LoadDataHandler& handler) const {
    return Persist::LoadDataFromPath(GetPath() / fileName, handler, false);
}

void FileCache::Clean() const {
    std::error_code ignored;  // What can't be deleted only takes up room.
    if (version.empty()) {
        fs::remove_all(cachePath, ignored);
        return;
    }
    // If the folder is missing, the iterator starts at its end and nothing happens. A plain file
    // that bears the version's name goes too, as it would block the subfolder.
    for (const auto& entry : fs::directory_iterator(cachePath, ignored)) {
        if (!entry.is_directory(ignored) || entry.path().filename() != version) {
            fs::remove_all(entry.path(), ignored);
        }
    }
}

}  // namespace kerfu
