#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace kerfu {

/// A text file of dated lines. When it is full it becomes "<name>.old" and a new one begins. Lines
/// that can't be written are lost without a word.
class BoundedLog {
public:
    static constexpr size_t DEFAULT_MAX_BYTES = 256 * 1024;

    explicit BoundedLog(std::filesystem::path path, size_t maxBytes = DEFAULT_MAX_BYTES)
        : path(std::move(path)), maxBytes(maxBytes) {}

    void Write(const std::string& line);
    void Flush() { file.flush(); }

private:
    void Open();

    std::filesystem::path path;
    size_t maxBytes;
    std::ofstream file;
    size_t size = 0;
};

}  // namespace kerfu
