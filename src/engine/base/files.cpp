/*
 * Reads and writes whole files through stdio, and serves later reads of pieces from a descriptor
 * that stays open. ReplaceFile works in stages: WriteFile fills the temporary and waits for the
 * disk, then PromoteFile moves the old file to the backup, if one is named, and renames the
 * temporary into place. Failures come back as an empty result, null or false.
 */
#include "engine/base/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace kerfu {
namespace {

namespace fs = std::filesystem;

// A unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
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
    // The size was taken before the file was opened. If the file has shrunk since, the result is
    // nothing; if it has grown, only the old length is read.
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
    // The order matters: fflush hands stdio's buffer to the system, and only then can fsync force
    // it to the disk. Empty content skips fwrite, which would return 0 and look like a failure.
    const bool written =
        file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written || Failed(path, {errno, std::generic_category()});
}

bool ReplaceFile(const fs::path& path, ByteView bytes, fs::path temporary, const fs::path& backup) {
    // The default lies in the same folder as the target, because a rename can't cross file
    // systems.
    if (temporary.empty()) temporary = path.string() + ".tmp";
    return WriteFile(temporary, bytes) && PromoteFile(temporary, path, backup);
}

bool PromoteFile(const fs::path& temporary, const fs::path& path, const fs::path& backup) {
    std::error_code error;
    if (!backup.empty() && fs::exists(path, error)) fs::rename(path, backup, error);
    // Skipped when the backup could not be made, so the old file stays where it was.
    if (!error) fs::rename(temporary, path, error);
    return !error || Failed(path, error);
}

std::shared_ptr<const ReadableFile> ReadableFile::Open(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<const ReadableFile>(new ReadableFile(descriptor));
}

ReadableFile::~ReadableFile() {
    close(descriptor);
}

std::optional<Bytes> ReadableFile::ReadAll() const {
    const auto size = Size();
    return size ? Read(0, static_cast<size_t>(*size)) : std::nullopt;
}

std::optional<uint64_t> ReadableFile::Size() const {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return std::nullopt;
    return static_cast<uint64_t>(status.st_size);
}

std::optional<Bytes> ReadableFile::Read(uint64_t offset, size_t size) const {
    Bytes bytes(size);
    size_t done = 0;
    while (done < size) {
        // pread takes its own offset and moves no shared position, so several threads can read
        // through one object.
        const ssize_t read =
            pread(descriptor, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
        if (read < 0 && errno == EINTR) continue;
        // 0 means the end of the file: a range that runs past it gives nothing rather than a
        // shorter piece.
        if (read <= 0) return std::nullopt;
        done += static_cast<size_t>(read);
    }
    return bytes;
}

}  // namespace kerfu
