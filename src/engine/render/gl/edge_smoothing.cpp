#include "engine/render/gl/edge_smoothing.h"

#include <algorithm>
#include <vector>

#include "engine/render/gl/framebuffer.h"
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

EdgeSmoothing::EdgeSmoothing(int width, int height) : width(width), height(height) {
    Bind();
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    AttachRenderbuffer(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, width, height, 1);
    ClearWhole();
}

void EdgeSmoothing::SmoothInto(GLuint destination) const {
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The materials' first unit, which the next pass binds afresh; the shadow map keeps its own.
    constexpr GLint UNIT = Painter::SHADOW_UNIT + 1;
    glActiveTexture(GL_TEXTURE0 + UNIT);
    glBindTexture(GL_TEXTURE_2D, color);
    program.Use();
    glUniform1i(program.Location("uPicture"), UNIT);
    glUniform2f(program.Location("uTexel"), 1.0f / static_cast<float>(width),
                1.0f / static_cast<float>(height));
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace kerfu::gl
