/*
 * Wraps `std::filesystem` and the engine's file helpers in one interface that throws
 * `filesystem_error` when an operation fails, while the two `Exists` queries answer false instead.
 */
#include "core/save/marlok_io.h"

#include <algorithm>

#include <sys/stat.h>

#include "engine/base/files.h"
#include "engine/base/storage.h"

namespace kerfu {
namespace {

namespace fs = std::filesystem;

// For helpers that only answer success or failure; with no error code to pass on, a general I/O
// error stands in.
[[noreturn]] void ThrowFailure(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::make_error_code(std::errc::io_error));
}

// Lists one level only. Without `directories` it returns everything that isn't a folder, not just
// regular files.
std::vector<std::string> Entries(const fs::path& folder, bool directories) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory() == directories) paths.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting gives callers the same list every time.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

std::string MarlokIO::TemporaryCachePath() {
    return Storage::cacheFolder;
}

std::string MarlokIO::PersistentDataPath() {
    return Storage::dataFolder;
}

bool MarlokIO::File::Exists(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

void MarlokIO::File::Delete(const Path& path) {
    fs::remove(path);
}

// A file already at `destination` is replaced, as POSIX `rename` does. Moving between file systems
// fails.
void MarlokIO::File::Move(const Path& source, const Path& destination) {
    fs::rename(source, destination);
}

void MarlokIO::File::Replace(const Path& source, const Path& destination, const Path& backup) {
    if (!PromoteFile(source, destination, backup)) ThrowFailure("can't replace", destination);
}

std::string MarlokIO::File::ReadAllText(const Path& path) {
    auto text = ReadTextFile(path);
    if (!text) ThrowFailure("can't read", path);
    return std::move(*text);
}

DateTime MarlokIO::File::GetLastAccessTimeUtc(const Path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) ThrowFailure("can't examine", path);
    // Whole seconds fit a double exactly; the nanoseconds are rounded down to the resolution of
    // `TimeSpan`. The standard library offers only the write time, hence `stat`.
    return DateTime::UnixEpoch() + FromSeconds(static_cast<double>(status.st_atim.tv_sec)) +
           std::chrono::floor<TimeSpan>(std::chrono::nanoseconds(status.st_atim.tv_nsec));
}

bool MarlokIO::Directory::Exists(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void MarlokIO::Directory::Delete(const Path& path, bool recursive) {
    // Without `recursive`, a folder that still has entries makes `remove` throw.
    recursive ? fs::remove_all(path) : fs::remove(path);
}

void MarlokIO::Directory::CreateDirectory(const Path& path) {
    fs::create_directories(path);
}

std::vector<std::string> MarlokIO::Directory::GetDirectories(const Path& path) {
    return Entries(path, true);
}

std::vector<std::string> MarlokIO::Directory::GetFiles(const Path& path) {
    return Entries(path, false);
}

}  // namespace kerfu
