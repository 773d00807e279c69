#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/bytes.h"

namespace kerfu {

// Whole-file operations. None throws; a write that fails logs why. Safe from any thread.

std::optional<Bytes> ReadFile(const std::filesystem::path& path);
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

/// Creates or truncates the file, with its folders, and returns once the bytes are on the disk.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, ByteView bytes);

/// Writes `temporary`, flushes it and renames it to `path`, so that a crash or a full disk leaves
/// the old content or the new. The old content becomes `backup`, when one is named.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, ByteView bytes,
                               std::filesystem::path temporary = {},
                               const std::filesystem::path& backup = {});

/// The second half of `ReplaceFile`, for a `temporary` that is already complete.
[[nodiscard]] bool PromoteFile(const std::filesystem::path& temporary,
                               const std::filesystem::path& path,
                               const std::filesystem::path& backup = {});

/// A file held open so that pieces of it can be read later, even once it has been replaced or
/// removed: those are read from what was opened.
class ReadableFile {
public:
    /// Null where it can't be opened.
    static std::shared_ptr<const ReadableFile> Open(const std::filesystem::path& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    /// All of it as it is now.
    std::optional<Bytes> ReadAll() const;
    /// Its length as it is now.
    std::optional<uint64_t> Size() const;
    /// Exactly `size` bytes from `offset`, or nothing.
    std::optional<Bytes> Read(uint64_t offset, size_t size) const;

private:
    explicit ReadableFile(int descriptor) : descriptor(descriptor) {}

    int descriptor;
};

}  // namespace kerfu
