/*
 * Checks that ReleaseShaderCacheIndex drops the driver's cache index from this process's memory
 * without losing what it holds. The test maps three files under a temporary folder, touches their
 * pages, and reads from the kernel's smaps listing how much of each mapping is resident before and
 * after the call. Both the folder's name and the file's name decide which mapping goes.
 */
#include "engine/base/memory.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

namespace kerfu {
namespace {

constexpr size_t MAPPED = 256 << 10;

/// The kilobytes of this process's memory that hold the mapping at `at`.
long ResidentKb(const void* at) {
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        uintptr_t start = 0;
        uintptr_t end = 0;
        // A mapping's header line opens with its hexadecimal range, whose end is exclusive. The
        // field lines below it don't parse as two such numbers, so `inside` holds from one header
        // to the next.
        if (std::sscanf(line.c_str(), "%lx-%lx ", &start, &end) == 2 && line.find(' ') < 40) {
            const auto address = reinterpret_cast<uintptr_t>(at);
            inside = start <= address && address < end;
        } else if (inside && line.starts_with("Rss:")) {
            return std::stol(line.substr(4));
        }
    }
    return -1;
}

struct Mapped {
    int file = -1;
    char* bytes = nullptr;

    explicit Mapped(const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        file = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        EXPECT_EQ(ftruncate(file, MAPPED), 0);
        bytes =
            static_cast<char*>(mmap(nullptr, MAPPED, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0));
        // A mapping takes up memory only once its pages are touched, so each of the 64 pages gets
        // a byte holding its own number: the one at 8192 gets 2.
        for (size_t at = 0; at < MAPPED; at += 4096) bytes[at] = static_cast<char>(at >> 12);
    }
    ~Mapped() {
        munmap(bytes, MAPPED);
        close(file);
    }
};

TEST(MemoryTest, TheShaderCacheIndexIsLetGoAndKeepsWhatWasWritten) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("memory-test-" + std::to_string(getpid()));
    const Mapped index(folder / "mesa_shader_cache" / "index");
    // A file of the same name elsewhere, and the cache's other files, are not the driver's index.
    const Mapped other(folder / "elsewhere" / "index");
    const Mapped entry(folder / "mesa_shader_cache" / "entry");
    ASSERT_GT(ResidentKb(index.bytes), 0);

    ReleaseShaderCacheIndex();
    EXPECT_EQ(ResidentKb(index.bytes), 0);
    EXPECT_EQ(ResidentKb(other.bytes), static_cast<long>(MAPPED >> 10));
    EXPECT_EQ(ResidentKb(entry.bytes), static_cast<long>(MAPPED >> 10));
    for (size_t at = 0; at < MAPPED; at += 4096) {
        ASSERT_EQ(index.bytes[at], static_cast<char>(at >> 12)) << at;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kerfu
