/*
 * Carries pictures between processor memory and GL framebuffers in blue-first byte order, for
 * devices whose renderer string names a software rasteriser. Rows reach a framebuffer in two
 * steps: they are written into a texture that is a framebuffer's colour, then blitted with the
 * destination's vertical coordinates swapped, so that top-down rows land upright. StripWriter does
 * this through one small texture, used again for each strip, and Bind has to come before Put.
 * DrawInStrips goes the other way, drawing into that texture and reading it back.
 */
#include "engine/render/gl/pictures_in_memory.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include <GLES2/gl2ext.h>

#include "engine/render/gl/painter.h"

namespace kerfu::gl {
namespace {

// glGetString gives null when it fails, as without a current context. The empty text then makes
// each search in it fail, so the questions below are answered with no.
std::string_view DeviceString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

}  // namespace

bool RasterisesInSoftware() {
    const std::string_view renderer = DeviceString(GL_RENDERER);
    // Searched for as part of the string, since drivers add versions and processor features around
    // the name.
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "SwiftShader",
                                                "Software Rasterizer"},
        [&](std::string_view name) { return renderer.find(name) != std::string_view::npos; });
}

bool RasterisesInSoftwareBlueFirst() {
    const std::string_view extensions = DeviceString(GL_EXTENSIONS);
    // Both extensions are needed: the first for textures that hold and take GL_BGRA_EXT, the
    // second for glReadPixels to give it.
    return RasterisesInSoftware() &&
           extensions.find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos &&
           extensions.find("GL_EXT_read_format_bgra") != std::string_view::npos;
}

void MakePicture(int width, int height, bool blueFirst) {
    if (blueFirst) {
        // The extension takes GL_BGRA_EXT as internal format and as format alike, unlike the sized
        // GL_RGBA8 below. With null data the texels are undefined until written or cleared.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                     nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
}

void ReadBlueFirst(GLuint framebuffer, int width, int height, std::span<uint8_t> out, int bottom) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // `out` must hold 4 * width * height bytes, which is not checked here. At four bytes a pixel
    // the rows meet GL's default alignment, so no padding comes between them.
    glReadPixels(0, bottom, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, out.data());
}

bool ScreenReadsBlueFirst() {
    // The two read formats below are those of the framebuffer bound for reading, so the screen has
    // to be bound before asking. It stays bound afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint depthBits = 0;
    GLint format = 0;
    GLint type = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    return depthBits >= 24 && format == GL_BGRA_EXT && type == GL_UNSIGNED_BYTE;
}

void PutUpright(GLuint framebuffer, GLuint texture, int width, int height,
                std::span<const uint8_t> turnedOver, GLuint destination) {
    // The materials' first unit, which the next pass binds afresh; the shadow map keeps its own.
    glActiveTexture(GL_TEXTURE0 + Painter::SHADOW_UNIT + 1);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                    turnedOver.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // The destination runs from `height` down to 0, which turns the picture over: at a height of
    // 600, the texture's row 0, the picture's top, lands on row 599.
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

StripWriter::StripWriter(int width, int height, int rows)
    : width(width), height(height), rows(std::min(rows, height)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindTexture(GL_TEXTURE_2D, strip);
    // `this->rows` is the count cut to the picture's height; the bare name would be the
    // constructor's argument, which may be larger.
    MakePicture(width, this->rows, true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, strip, 0);
}

void StripWriter::PutUpright(std::span<const uint8_t> turnedOver, GLuint destination) const {
    // Once is enough, since nothing between the strips changes the bindings; the overload with
    // `make` can't rely on that.
    Bind(destination);
    const size_t rowBytes = 4 * static_cast<size_t>(width);
    // With 150 rows in strips of 64, the strips start at 0, 64 and 128, and the last has 22 rows.
    // `rows` is the step, so it must be above zero.
    for (int top = 0; top < height; top += rows) {
        Put(turnedOver.data() + top * rowBytes, top, std::min(rows, height - top));
    }
}

void StripWriter::PutUpright(GLuint destination,
                             const std::function<void(int top, std::span<uint8_t> rows)>& make) {
    const size_t rowBytes = 4 * static_cast<size_t>(width);
    room.resize(rowBytes * rows);
    for (int top = 0; top < height; top += rows) {
        const int count = std::min(rows, height - top);
        make(top, std::span(room).first(rowBytes * count));
        // Bound after `make` and afresh for each strip, because `make` may read from the device
        // and leave other bindings behind.
        Bind(destination);
        Put(room.data(), top, count);
    }
}

void StripWriter::DrawInStrips(
    const std::function<void(glm::ivec4 viewport)>& draw,
    const std::function<void(int bottom, int count, std::span<const uint8_t> rows)>& take) {
    const size_t rowBytes = 4 * static_cast<size_t>(width);
    room.resize(rowBytes * rows);
    for (int bottom = 0; bottom < height; bottom += rows) {
        const int count = std::min(rows, height - bottom);
        // `draw` and `take` may change the binding and the scissor test, so both are set again for
        // each strip. A scissor left on would limit the clear and let the strip before show
        // through.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // The viewport keeps the whole picture's size and slides down: for the strip at bottom 64
        // it starts at -64, so the picture's row 64 falls on the texture's row 0, and what lies
        // outside the texture is cut off.
        draw({0, -bottom, width, height});
        ReadBlueFirst(framebuffer, width, count, room);
        take(bottom, count, std::span(room).first(rowBytes * count));
    }
}

void StripWriter::Bind(GLuint destination) const {
    glActiveTexture(GL_TEXTURE0 + Painter::SHADOW_UNIT + 1);
    glBindTexture(GL_TEXTURE_2D, strip);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
}

void StripWriter::Put(const uint8_t* rows, int top, int count) const {
    // The strip's first row is the topmost of its rows on the destination. Each copy is done
    // before the next write, as the device copies a texture on the processor at once.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, count, GL_BGRA_EXT, GL_UNSIGNED_BYTE, rows);
    // For a height of 150, top 64 and count 64, the destination runs from 86 down to 22: the
    // strip's first row lands on row 85, which is 64 rows below the topmost, 149.
    glBlitFramebuffer(0, 0, width, count, 0, height - top, width, height - top - count,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace kerfu::gl
