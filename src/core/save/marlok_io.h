#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace kerfu {

/// The game's folders and thin file operations. Failures are thrown to the caller.
class MarlokIO {
public:
    using Path = std::filesystem::path;

    static std::string TemporaryCachePath();
    static std::string PersistentDataPath();

    class File {
    public:
        static bool Exists(const Path& path);
        /// A file that isn't there is no failure.
        static void Delete(const Path& path);
        static void Move(const Path& source, const Path& destination);
        /// What `destination` held becomes `backup`.
        static void Replace(const Path& source, const Path& destination, const Path& backup);
        static std::string ReadAllText(const Path& path);
        static DateTime GetLastAccessTimeUtc(const Path& path);
    };

    class Directory {
    public:
        static bool Exists(const Path& path);
        static void Delete(const Path& path, bool recursive);
        /// With the parents that are missing.
        static void CreateDirectory(const Path& path);
        /// Full paths, sorted.
        static std::vector<std::string> GetDirectories(const Path& path);
        static std::vector<std::string> GetFiles(const Path& path);
    };
};

}  // namespace kerfu
