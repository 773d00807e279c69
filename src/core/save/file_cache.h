#pragma once

#include <fstream>

#include "core/save/persist.h"

namespace kerfu {

/// A folder in the cache that holds the files of one version, and drops those of all others.
class FileCache {
public:
    /// Without a version the whole folder is dropped.
    FileCache(const std::string& name, std::string version);

    std::filesystem::path GetPath() const { return cachePath / version; }

    /// A binary stream, with `mode` such as `std::ios::app`; nothing on any failure.
    std::optional<std::ofstream> OpenWrite(const std::string& fileName,
                                           std::ios::openmode mode) const;
    bool Load(const std::string& fileName, const Persist::LoadDataHandler& handler) const;

private:
    void Clean() const;

    std::filesystem::path cachePath;
    std::string version;
};

}  // namespace kerfu
