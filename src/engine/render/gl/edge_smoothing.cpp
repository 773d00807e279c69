#include "engine/render/gl/edge_smoothing.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <GLES2/gl2ext.h>

#include "engine/render/gl/painter.h"
#include "engine/render/gl/uploads.h"

namespace kerfu::gl {

bool OffersSamples(int samples) {
    GLint count = 0;
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_NUM_SAMPLE_COUNTS, 1, &count);
    std::vector<GLint> offered(std::max(count, 0));
    if (!offered.empty()) {
        glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, count, offered.data());
    }
    return std::ranges::find(offered, samples) != offered.end();
}

namespace {

/// Whether pictures may be kept blue first, as software GL keeps the screen: copying between two
/// orders of channels costs it a pass over every pixel, about 5 ms at 1280 x 720.
bool OffersBlueFirst() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
        if (name && std::string_view(name) == "GL_EXT_texture_format_BGRA8888") return true;
    }
    return false;
}

}  // namespace

EdgeSmoothing::EdgeSmoothing(int width, int height) : width(width), height(height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindTexture(GL_TEXTURE_2D, copy);
    const GLenum format = OffersBlueFirst() ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RGBA ? GL_RGBA8 : format, width, height, 0, format,
                 GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy, 0);
}

void EdgeSmoothing::SmoothScreen() const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Bind();
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The materials' first unit, which the next pass binds afresh; the shadow map keeps its own.
    constexpr GLint UNIT = Painter::SHADOW_UNIT + 1;
    glActiveTexture(GL_TEXTURE0 + UNIT);
    glBindTexture(GL_TEXTURE_2D, copy);
    program.Use();
    glUniform1i(program.Location("uPicture"), UNIT);
    glUniform2f(program.Location("uTexel"), 1.0f / static_cast<float>(width),
                1.0f / static_cast<float>(height));
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace kerfu::gl
