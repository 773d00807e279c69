#pragma once

// What the programs that time a picture's arithmetic share: reading the picture they time it over,
// and the processor time of all threads.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace timing {

inline std::string ReadAll(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(std::string("cannot read ") + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// A binary PPM as blue, green, red and alpha rows from the bottom up, as the device keeps them.
inline std::vector<uint8_t> ReadPpm(const char* path, int& width, int& height) {
    const std::string file = ReadAll(path);
    int most = 0, used = 0;
    if (std::sscanf(file.c_str(), "P6 %d %d %d%n", &width, &height, &most, &used) != 3 ||
        most != 255 || width <= 0 || height <= 0 ||
        used + 1 + 3L * width * height > static_cast<long>(file.size())) {
        throw std::runtime_error(std::string("not a whole binary PPM of 8 bits: ") + path);
    }
    const auto* rgb = reinterpret_cast<const uint8_t*>(file.data()) + used + 1;
    std::vector<uint8_t> pixels(4L * width * height);
    for (long y = 0; y < height; ++y) {
        for (long x = 0; x < width; ++x) {
            const uint8_t* from = rgb + 3 * ((height - 1 - y) * width + x);
            uint8_t* to = &pixels[4 * (y * width + x)];
            to[0] = from[2], to[1] = from[1], to[2] = from[0], to[3] = 255;
        }
    }
    return pixels;
}

inline double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

/// Runs a program's `run`, and prints what stopped it, if anything did, after its name.
inline int Reporting(const char* name, int (*run)(int, char**), int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
}

}  // namespace timing
