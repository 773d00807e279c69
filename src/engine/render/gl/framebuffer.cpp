/*
 * Keeps a picture's colour and depth in renderbuffers that may be multisampled, so the picture
 * can't be sampled as a texture and leaves only by a blit that averages its samples. Resolving and
 * reading both change the framebuffer binding and don't restore it, so callers must bind their own
 * target again before drawing on.
 */
#include "engine/render/gl/framebuffer.h"

#include <algorithm>

#include "engine/render/render_target.h"

namespace kerfu::gl {

Framebuffer::Framebuffer(int width, int height, int samples, bool withAlpha)
    : width(width), height(height), samples(samples) {
    Bind();
    AttachRenderbuffer(color, withAlpha ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0, width, height,
                       samples);
    AttachRenderbuffer(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, width, height, samples);
    ClearWhole();
}

// Made on first use and then kept in the target's GPU data. The cast relies on nothing but a
// Framebuffer being put there.
Framebuffer& Framebuffer::Of(RenderTarget& target) {
    if (!target.gpu.data) {
        target.gpu.data =
            std::make_unique<Framebuffer>(target.width, target.height, target.samples, true);
    }
    return static_cast<Framebuffer&>(*target.gpu.data);
}

void Framebuffer::ResolveInto(GLuint destination) const {
    // Blits obey the scissor test, so a clip left by earlier drawing would update only part of the
    // destination.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

std::shared_ptr<Texture> Framebuffer::Read() const {
    // glReadPixels fails on a multisampled framebuffer, hence the detour through one with a single
    // sample.
    const Framebuffer resolved(width, height, 1, true);
    ResolveInto(resolved.framebuffer);
    return ReadBoundFramebuffer(width, height);
}

std::shared_ptr<Texture> ReadBoundFramebuffer(int width, int height) {
    auto picture = std::make_shared<Texture>(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels.data());
    return picture;
}

void AttachRenderbuffer(GLuint buffer, GLenum format, GLenum attachment, int width, int height,
                        int samples) {
    GLint maxSamples = 0;
    if (samples > 1) glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Where the device offers at most 4, asking for 8 gives 4; asking for 1 gives 0, which is
    // plain storage.
    glRenderbufferStorageMultisample(
        GL_RENDERBUFFER, samples > 1 ? std::min(samples, maxSamples) : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void ClearWhole() {
    // glClear obeys both the scissor and the depth mask, and either may be left restrictive by
    // earlier draws.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace kerfu::gl
