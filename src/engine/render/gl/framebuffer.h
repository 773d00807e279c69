#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gpu_copy.h"

namespace kerfu {
class RenderTarget;
class Texture;
}  // namespace kerfu

namespace kerfu::gl {

/// Colour and depth buffers to draw into.
class Framebuffer : public GpuCopy::Data {
public:
    Framebuffer(int width, int height, int samples, bool withAlpha);

    static Framebuffer& Of(RenderTarget& target);

    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
    /// Averages the samples into a framebuffer of the same size (0 is the screen) and binds that.
    void ResolveInto(GLuint destination) const;
    std::shared_ptr<Texture> Read() const;

    const int width;
    const int height;
    const int samples;

private:
    FramebufferObject framebuffer;
    Renderbuffer color;
    Renderbuffer depth;
};

std::shared_ptr<Texture> ReadBoundFramebuffer(int width, int height);

/// Gives the bound framebuffer a renderbuffer of this size; samples above 1 are held to what the
/// device offers.
void AttachRenderbuffer(GLuint buffer, GLenum format, GLenum attachment, int width, int height,
                        int samples);
/// Clears all of the bound framebuffer's colour and depth, so that it starts out see-through.
void ClearWhole();

}  // namespace kerfu::gl
