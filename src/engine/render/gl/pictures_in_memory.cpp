#include "engine/render/gl/pictures_in_memory.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include <GLES2/gl2ext.h>

#include "engine/render/gl/painter.h"

namespace kerfu::gl {
namespace {

std::string_view DeviceString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

}  // namespace

bool RasterisesInSoftwareBlueFirst() {
    const std::string_view renderer = DeviceString(GL_RENDERER);
    const bool software = std::ranges::any_of(
        std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "SwiftShader",
                                                "Software Rasterizer"},
        [&](std::string_view name) { return renderer.find(name) != std::string_view::npos; });
    const std::string_view extensions = DeviceString(GL_EXTENSIONS);
    return software &&
           extensions.find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos &&
           extensions.find("GL_EXT_read_format_bgra") != std::string_view::npos;
}

void MakePicture(int width, int height, bool blueFirst) {
    if (blueFirst) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                     nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
}

void ReadBlueFirst(GLuint framebuffer, int width, int height, std::span<uint8_t> out) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, out.data());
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
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace kerfu::gl
