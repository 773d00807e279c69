#include "engine/base/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

#include "engine/base/log.h"

namespace kerfu {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool Failed(const fs::path& path, std::error_code error) {
    Log::Warning("could not write {}: {}", path.string(), error.message());
    return false;
}

}  // namespace

std::optional<Bytes> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    Bytes bytes(size);
    if (size > 0 && std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadTextFile(const fs::path& path) {
    const auto bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    return std::string(AsText(*bytes));
}

bool WriteFile(const fs::path& path, ByteView bytes) {
    std::error_code ignored;  // A missing folder shows when the file is opened.
    fs::create_directories(path.parent_path(), ignored);
    const File file(std::fopen(path.c_str(), "wb"));
    const bool written =
        file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written || Failed(path, {errno, std::generic_category()});
}

bool ReplaceFile(const fs::path& path, ByteView bytes, fs::path temporary, const fs::path& backup) {
    if (temporary.empty()) temporary = path.string() + ".tmp";
    return WriteFile(temporary, bytes) && PromoteFile(temporary, path, backup);
}

bool PromoteFile(const fs::path& temporary, const fs::path& path, const fs::path& backup) {
    std::error_code error;
    if (!backup.empty() && fs::exists(path, error)) fs::rename(path, backup, error);
    if (!error) fs::rename(temporary, path, error);
    return !error || Failed(path, error);
}

}  // namespace kerfu
