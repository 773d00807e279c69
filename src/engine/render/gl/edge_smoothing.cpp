#include "engine/render/gl/edge_smoothing.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <GLES2/gl2ext.h>

#include "engine/render/edge_smoother.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/uploads.h"

namespace kerfu::gl {
namespace {

std::string_view DeviceString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

/// Whether the device fills its pixels on the processor, and holds pictures in blue, green, red
/// and alpha, the order of its screen: then a picture read back, or written, in that order is a
/// plain copy of memory, and so is a copy of it to the screen that turns it over.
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

}  // namespace

bool OffersSamples(int samples) {
    GLint count = 0;
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_NUM_SAMPLE_COUNTS, 1, &count);
    std::vector<GLint> offered(std::max(count, 0));
    if (!offered.empty()) {
        glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, count, offered.data());
    }
    return std::ranges::find(offered, samples) != offered.end();
}

EdgeSmoothing::EdgeSmoothing(int width, int height) : width(width), height(height) {
    const bool inMemory = RasterisesInSoftwareBlueFirst();
    Bind();
    glBindTexture(GL_TEXTURE_2D, color);
    if (inMemory) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                     nullptr);
        this->inMemory = std::make_unique<EdgeSmoother>(width, height, true);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        program = std::make_unique<ShaderProgram>("Screen/EdgeSmoothing", 0);
    }
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    AttachRenderbuffer(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, width, height, 1);
    ClearWhole();
}

EdgeSmoothing::~EdgeSmoothing() = default;

void EdgeSmoothing::SmoothInto(GLuint destination) {
    glDisable(GL_SCISSOR_TEST);
    if (inMemory) {
        CopySmoothed(destination);
    } else {
        DrawSmoothed(destination);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(0, 0, width, height);
}

// The materials' first unit, which the next pass binds afresh; the shadow map keeps its own.
constexpr GLint SCREEN_PASS_UNIT = Painter::SHADOW_UNIT + 1;

void EdgeSmoothing::DrawSmoothed(GLuint destination) const {
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0 + SCREEN_PASS_UNIT);
    glBindTexture(GL_TEXTURE_2D, color);
    program->Use();
    glUniform1i(program->Location("uPicture"), SCREEN_PASS_UNIT);
    glUniform2f(program->Location("uTexel"), 1.0f / static_cast<float>(width),
                1.0f / static_cast<float>(height));
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void EdgeSmoothing::CopySmoothed(GLuint destination) {
    // Reading waits for the picture to be finished. The smoothed picture goes back into the one
    // it came from, turned over, and the copy to the screen turns it upright again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, inMemory->Picture().data());
    inMemory->SmoothAndTurnOver();
    glActiveTexture(GL_TEXTURE0 + SCREEN_PASS_UNIT);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                    inMemory->Picture().data());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace kerfu::gl
