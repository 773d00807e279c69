#include "engine/render/gl/edge_smoothing.h"

#include <algorithm>
#include <vector>

#include "engine/render/edge_smoother.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/pictures_in_memory.h"
#include "engine/render/gl/shader_program.h"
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

/// Rows smoothed at a time where the picture is drawn on the screen: a strip's rows as read, the
/// room its smoothed rows go into and the texture they go through all grow with it. In shorter
/// strips the helpers are woken more often for less work each, and fewer of them share a strip:
/// at 32 rows a ride took a twentieth more processor time than at 64 or 128.
constexpr int SMOOTHED_ROWS = 64;

}  // namespace

EdgeSmoothing::EdgeSmoothing(int width, int height) : width(width), height(height) {
    const bool inMemory = RasterisesInSoftwareBlueFirst();
    if (inMemory && ScreenReadsBlueFirst()) {
        // Read back, smoothed and written a strip at a time, so that no copy of the whole screen
        // is held in memory either.
        this->inMemory = std::make_unique<EdgeSmoother>(
            width, height, true, EdgeSmoother::Available().back(), SMOOTHED_ROWS);
        strips.emplace(width, height, SMOOTHED_ROWS);
        return;
    }
    if (inMemory) this->inMemory = std::make_unique<EdgeSmoother>(width, height, true);
    picture.emplace();
    Bind();
    glBindTexture(GL_TEXTURE_2D, picture->color);
    MakePicture(width, height, inMemory);
    if (!inMemory) program = std::make_unique<ShaderProgram>("Screen/EdgeSmoothing", 0);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture->color, 0);
    AttachRenderbuffer(picture->depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, width, height, 1);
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
    glBindTexture(GL_TEXTURE_2D, picture->color);
    program->Use();
    glUniform1i(program->Location("uPicture"), SCREEN_PASS_UNIT);
    glUniform2f(program->Location("uTexel"), 1.0f / static_cast<float>(width),
                1.0f / static_cast<float>(height));
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void EdgeSmoothing::CopySmoothed(GLuint destination) {
    // Reading waits for the picture to be finished. Drawn on the screen, it is read, smoothed and
    // written back there a strip at a time, each strip reading only the rows below those written.
    // Otherwise the smoothed picture goes back into the one it came from, turned over, and the
    // copy to the screen turns it upright again.
    if (strips) {
        strips->PutUpright(destination, [&](int top, std::span<uint8_t> rows) {
            inMemory->SmoothStrip(top, rows, [&](int bottom, int count, uint8_t* out) {
                ReadBlueFirst(0, width, count,
                              std::span(out, 4 * static_cast<size_t>(width) * count), bottom);
            });
        });
        return;
    }
    ReadBlueFirst(picture->framebuffer, width, height, inMemory->Picture());
    inMemory->SmoothAndTurnOver();
    PutUpright(picture->framebuffer, picture->color, width, height, inMemory->Picture(),
               destination);
}

}  // namespace kerfu::gl
