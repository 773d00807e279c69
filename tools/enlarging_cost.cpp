// Times the enlargement of the half-size scene in memory with each vector width that this build
// and processor have, in turns, so that a machine whose speed drifts weighs on all alike. The small
// picture is a screenshot brought down to the size asked for (by default half of it, each pixel
// the mean of four); each width enlarges it back to the screenshot's size. Prints the processor
// time of all threads and the wall time of each enlargement, and whether every width's picture is
// the same to the bit as the plain one's.
//
//     convert shot.png shot.ppm
//     taskset -c 8-14 build/release/bin/kerfu-enlarging-cost shot.ppm 200 [853x480]
//
// On one core (taskset -c 8) the bands run one after another.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/picture_enlarger.h"
#include "timing_pictures.h"

namespace {

using timing::ProcessorSeconds;
using timing::ReadPpm;

/// Each pixel of the smaller picture the mean of the pixels of the larger that it covers.
std::vector<uint8_t> Shrunk(const std::vector<uint8_t>& picture, int width, int height, int toWidth,
                            int toHeight) {
    std::vector<uint8_t> out(4L * toWidth * toHeight);
    for (long y = 0; y < toHeight; ++y) {
        for (long x = 0; x < toWidth; ++x) {
            const long left = x * width / toWidth, right = (x + 1) * width / toWidth;
            const long bottom = y * height / toHeight, top = (y + 1) * height / toHeight;
            for (int c = 0; c < 4; ++c) {
                long sum = 0;
                for (long v = bottom; v < top; ++v) {
                    for (long u = left; u < right; ++u) sum += picture[4 * (v * width + u) + c];
                }
                const long count = (top - bottom) * (right - left);
                out[4 * (y * toWidth + x) + c] = static_cast<uint8_t>((sum + count / 2) / count);
            }
        }
    }
    return out;
}

const char* NameOf(kerfu::VectorArithmetic arithmetic) {
    switch (arithmetic) {
        case kerfu::VectorArithmetic::Plain: return "plain";
        case kerfu::VectorArithmetic::Sse2: return "SSE2";
        case kerfu::VectorArithmetic::Avx2: return "AVX2";
        case kerfu::VectorArithmetic::Avx512: return "AVX-512";
    }
    return "?";
}

struct Way {
    std::string name;
    std::span<uint8_t> small;
    std::span<const uint8_t> large;
    std::function<void()> enlarge;
};

int Run(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE.ppm TURNS [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    int width = 0, height = 0;
    const std::vector<uint8_t> picture = ReadPpm(argv[1], width, height);
    const int turns = std::atoi(argv[2]);
    if (turns <= 0) throw std::runtime_error("TURNS must be a positive count");
    int smallWidth = width / 2, smallHeight = height / 2;
    if (argc == 4 && std::sscanf(argv[3], "%dx%d", &smallWidth, &smallHeight) != 2) {
        throw std::runtime_error("the small size must be WIDTHxHEIGHT");
    }
    const std::vector<uint8_t> small = Shrunk(picture, width, height, smallWidth, smallHeight);

    std::vector<std::unique_ptr<kerfu::PictureEnlarger>> enlargers;
    std::vector<Way> ways;
    for (const auto arithmetic : kerfu::PictureEnlarger::Available()) {
        auto& enlarger = *enlargers.emplace_back(std::make_unique<kerfu::PictureEnlarger>(
            smallWidth, smallHeight, width, height, arithmetic));
        // The large picture is made at the first enlargement.
        enlarger.EnlargeAndTurnOver();
        ways.push_back({NameOf(arithmetic), enlarger.Small(), enlarger.Large(),
                        [&enlarger] { enlarger.EnlargeAndTurnOver(); }});
    }
    std::vector<double> processor(ways.size()), wall(ways.size());
    // The first turns bring the pictures into the caches, and are not counted.
    for (int turn = -3; turn < turns; ++turn) {
        // Each way first in its turn, as the helpers wake from their sleep for the first.
        for (size_t k = 0; k < ways.size(); ++k) {
            const size_t i = (k + static_cast<size_t>(turn + 3)) % ways.size();
            std::copy(small.begin(), small.end(), ways[i].small.begin());
            const double startProcessor = ProcessorSeconds();
            const auto start = std::chrono::steady_clock::now();
            ways[i].enlarge();
            if (turn < 0) continue;
            processor[i] += ProcessorSeconds() - startProcessor;
            wall[i] +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    std::printf("%dx%d to %dx%d, %d turns\n", smallWidth, smallHeight, width, height, turns);
    for (size_t i = 0; i < ways.size(); ++i) {
        const bool same = std::ranges::equal(ways[i].large, ways.front().large);
        std::printf("%8.3f ms processor %8.3f ms wall  %s%s\n", processor[i] * 1000 / turns,
                    wall[i] * 1000 / turns, ways[i].name.c_str(),
                    same ? "" : "  (NOT the same picture)");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return timing::Reporting("enlarging cost", Run, argc, argv);
}
