// Times the two ways of smoothing edges over a picture, in turns frame by frame, so that a machine
// whose speed drifts weighs on both alike: the screen pass drawn on the screen, and the picture
// read back, smoothed in memory and copied to the screen turned over (with each of its steps
// alone). Prints the processor time of all threads and the wall time of each, then how many pixels
// the two ways' pictures differ in.
//
//     convert shot.png shot.ppm
//     LP_NUM_THREADS=8 xvfb-run -a -s '-screen 0 1280x720x24' taskset -c 0-7
//         build/release/bin/kerfu-smoothing-cost shot.ppm 100
//         resources/Shaders/Common.glsl resources/Shaders/Screen/EdgeSmoothing.glsl
//
// With SMOOTHING_COST_SAVE set, both pictures are written to the current folder as pass.ppm and
// memory.ppm. SMOOTHING_COST_ARITHMETIC=plain, sse2, avx2 or avx512 chooses the processor's
// instructions that smooth in memory; by default the widest that it has. SMOOTHING_COST_STRIP_ROWS
// sets the rows of a strip where it is smoothed a strip at a time (by default 128).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// clang-format off
#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>
// clang-format on
#include <SDL2/SDL.h>

#include "engine/render/edge_smoother.h"
#include "engine/render/gl/pictures_in_memory.h"
#include "timing_pictures.h"

namespace {

using timing::ProcessorSeconds;
using timing::ReadAll;
using timing::ReadPpm;

/// Rows from the bottom up, blue first when `blueFirst`.
void WritePpm(const char* path, const uint8_t* pixels, int width, int height, bool blueFirst) {
    std::ofstream file(path, std::ios::binary);
    file << "P6 " << width << ' ' << height << " 255\n";
    for (long y = height - 1; y >= 0; --y) {
        for (long x = 0; x < width; ++x) {
            const uint8_t* pixel = pixels + 4 * (y * width + x);
            const char rgb[3] = {static_cast<char>(pixel[blueFirst ? 2 : 0]),
                                 static_cast<char>(pixel[1]),
                                 static_cast<char>(pixel[blueFirst ? 0 : 2])};
            file.write(rgb, 3);
        }
    }
}

GLuint Compile(const std::string& common, const std::string& pass) {
    const GLuint program = glCreateProgram();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(stage);
        const char* parts[] = {"#version 300 es\n",
                               stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", common.c_str(),
                               "\n#line 1\n", pass.c_str()};
        glShaderSource(shader, 5, parts, nullptr);
        glCompileShader(shader);
        GLint compiled = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (!compiled) throw std::runtime_error("the pass doesn't compile");
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    return program;
}

kerfu::EdgeSmoother::Arithmetic ChosenArithmetic() {
    using Arithmetic = kerfu::EdgeSmoother::Arithmetic;
    const char* chosen = std::getenv("SMOOTHING_COST_ARITHMETIC");
    if (!chosen) return kerfu::EdgeSmoother::Available().back();
    const std::pair<const char*, Arithmetic> names[] = {{"plain", Arithmetic::Plain},
                                                        {"sse2", Arithmetic::Sse2},
                                                        {"avx2", Arithmetic::Avx2},
                                                        {"avx512", Arithmetic::Avx512}};
    for (const auto& [name, arithmetic] : names) {
        if (std::string(name) == chosen) return arithmetic;
    }
    throw std::runtime_error(std::string("no such arithmetic: ") + chosen);
}

int Run(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PICTURE.ppm FRAMES COMMON.glsl PASS.glsl\n", argv[0]);
        return 2;
    }
    int width = 0, height = 0;
    const std::vector<uint8_t> picture = ReadPpm(argv[1], width, height);
    const int frames = std::atoi(argv[2]);
    if (frames <= 0) throw std::runtime_error("FRAMES must be a positive count");

    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The game's window on X11: eight bits a channel, alpha, and a depth buffer.
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("smoothing cost", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetSwapInterval(0);

    // The pass reads the picture as the game's picture of the screen holds it; the in-memory way
    // reads and writes one in the screen's order of channels.
    GLuint textures[2], framebuffers[2], noVertices = 0;
    glGenTextures(2, textures);
    glGenFramebuffers(2, framebuffers);
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, i ? GL_BGRA_EXT : GL_RGBA8, width, height, 0,
                     i ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures[i], 0);
    }
    std::vector<uint8_t> redFirst(picture);
    for (size_t i = 0; i < redFirst.size(); i += 4) std::swap(redFirst[i], redFirst[i + 2]);
    const auto restore = [&] {
        glBindTexture(GL_TEXTURE_2D, textures[0]);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        redFirst.data());
        glBindTexture(GL_TEXTURE_2D, textures[1]);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                        picture.data());
    };
    glGenVertexArrays(1, &noVertices);
    glBindVertexArray(noVertices);
    const GLuint program = Compile(ReadAll(argv[3]), ReadAll(argv[4]));
    kerfu::EdgeSmoother smoother(width, height, true, ChosenArithmetic());

    const auto pass = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glBindTexture(GL_TEXTURE_2D, textures[0]);
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "uPicture"), 0);
        glUniform2f(glGetUniformLocation(program, "uTexel"), 1.0f / static_cast<float>(width),
                    1.0f / static_cast<float>(height));
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    const auto readBack = [&] {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[1]);
        glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, smoother.Picture().data());
    };
    const auto upload = [&] {
        glBindTexture(GL_TEXTURE_2D, textures[1]);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                        smoother.Picture().data());
    };
    const auto copyTurnedOver = [&] {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[1]);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    };
    // Where the picture was drawn on the screen itself: read back from there, and written back a
    // strip at a time, as there is no picture of the screen's size to write it into.
    const kerfu::gl::StripWriter strips(width, height);
    const auto putOnScreen = [&] {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[1]);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    };
    const auto readBackScreen = [&] {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, smoother.Picture().data());
    };
    const auto writeStrips = [&] { strips.PutUpright(smoother.Picture(), 0); };
    const auto onScreen = [&] { readBackScreen(), smoother.SmoothAndTurnOver(), writeStrips(); };
    // The same, read back and smoothed a strip at a time too, so that no copy of the whole
    // picture is held in memory.
    const char* stripRowsChosen = std::getenv("SMOOTHING_COST_STRIP_ROWS");
    const int stripRows = stripRowsChosen ? std::atoi(stripRowsChosen) : 128;
    kerfu::EdgeSmoother stripSmoother(width, height, true, ChosenArithmetic(), stripRows);
    kerfu::gl::StripWriter stripWriter(width, height, stripRows);
    const auto inStrips = [&] {
        stripWriter.PutUpright(0, [&](int top, std::span<uint8_t> rows) {
            stripSmoother.SmoothStrip(top, rows, [&](int bottom, int count, uint8_t* out) {
                kerfu::gl::ReadBlueFirst(0, width, count,
                                         std::span(out, 4 * static_cast<size_t>(width) * count),
                                         bottom);
            });
        });
    };
    struct Way {
        const char* name;
        std::function<void()> run;
        /// Not timed: what the way starts from, where the picture has to be on the screen.
        std::function<void()> prepare = [] {};
    };
    const std::vector<Way> ways = {
        {"the screen pass", pass},
        {"in memory: all of it",
         [&] { readBack(), smoother.SmoothAndTurnOver(), upload(), copyTurnedOver(); }},
        {"in memory: reading back", readBack},
        {"in memory: smoothing", [&] { smoother.SmoothAndTurnOver(); }},
        {"in memory: writing back", upload},
        {"in memory: the copy to the screen", copyTurnedOver},
        {"on the screen: all of it", onScreen, putOnScreen},
        {"on the screen: reading back", readBackScreen, putOnScreen},
        {"on the screen: writing back in strips", writeStrips},
        {"on the screen, a strip at a time: all of it", inStrips, putOnScreen},
    };
    std::vector<double> processor(ways.size()), wall(ways.size());
    // The first rounds compile what the driver defers to the first draw, and are not counted.
    for (int frame = -3; frame < frames; ++frame) {
        restore();
        for (size_t i = 0; i < ways.size(); ++i) {
            ways[i].prepare();
            glFinish();
            const double startProcessor = ProcessorSeconds();
            const auto start = std::chrono::steady_clock::now();
            ways[i].run();
            glFinish();
            if (frame < 0) continue;
            processor[i] += ProcessorSeconds() - startProcessor;
            wall[i] +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        SDL_GL_SwapWindow(window);
    }
    for (size_t i = 0; i < ways.size(); ++i) {
        std::printf("%8.2f ms processor %8.2f ms wall  %s\n", processor[i] * 1000 / frames,
                    wall[i] * 1000 / frames, ways[i].name);
    }

    // Both ways in memory must leave the same screen, to the bit.
    std::vector<uint8_t> throughPicture(picture.size()), throughScreen(picture.size());
    restore();
    readBack(), smoother.SmoothAndTurnOver(), upload(), copyTurnedOver();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, throughPicture.data());
    restore();
    putOnScreen(), onScreen();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, throughScreen.data());
    std::vector<uint8_t> byStrips(picture.size());
    restore();
    putOnScreen(), inStrips();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, byStrips.data());
    long apart = 0, stripsApart = 0;
    for (size_t i = 0; i < picture.size(); i += 4) {
        apart += !std::equal(&throughPicture[i], &throughPicture[i + 3], &throughScreen[i]);
        stripsApart += !std::equal(&throughScreen[i], &throughScreen[i + 3], &byStrips[i]);
    }
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    std::printf(
        "the screen has %d bits of alpha and %s read back blue first; smoothed through it, "
        "%ld pixels differ from smoothed through a picture, and %ld smoothed a strip at a "
        "time from smoothed whole\n",
        alphaBits, kerfu::gl::ScreenReadsBlueFirst() ? "is" : "is not", apart, stripsApart);

    restore();
    std::vector<uint8_t> byPass(picture.size()), inMemory(picture.size());
    pass();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, byPass.data());
    std::copy(picture.begin(), picture.end(), smoother.Picture().begin());
    smoother.SmoothAndTurnOver();
    const size_t rowBytes = 4 * static_cast<size_t>(width);
    for (long y = 0; y < height; ++y) {
        std::copy_n(smoother.Picture().data() + (height - 1 - y) * rowBytes, rowBytes,
                    inMemory.data() + y * rowBytes);
    }
    long changed = 0, overOne = 0, overTwo = 0;
    for (size_t i = 0; i < picture.size(); i += 4) {
        int most = 0;
        for (int c = 0; c < 3; ++c)
            most = std::max(most, std::abs(inMemory[i + c] - byPass[i + 2 - c]));
        changed += !std::equal(&picture[i], &picture[i + 3], &inMemory[i]);
        overOne += most > 1;
        overTwo += most > 2;
    }
    std::printf(
        "of %d pixels, %ld changed in memory; they differ from the pass's by more than 1 "
        "level in %ld, by more than 2 in %ld\n",
        width * height, changed, overOne, overTwo);
    if (std::getenv("SMOOTHING_COST_SAVE")) {
        WritePpm("pass.ppm", byPass.data(), width, height, false);
        WritePpm("memory.ppm", inMemory.data(), width, height, true);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return timing::Reporting("smoothing cost", Run, argc, argv);
}
