#pragma once

#include <memory>

#include "engine/render/gl/device.h"

namespace kerfu {
class EdgeSmoother;
}  // namespace kerfu

namespace kerfu::gl {

class ShaderProgram;

/// Whether the device multisamples a picture at exactly this many samples. Some offer only more,
/// and four samples cost a software rasteriser about half of a frame more than it has.
bool OffersSamples(int samples);

/// A picture drawn in full and then smoothed along its edges on the way to the screen: the
/// stand-in for multisampling where the device can't give the count asked for. A device that
/// rasterises on the processor pays for every pixel of a screen pass, so there the picture is
/// read back and smoothed in memory, where the pixels that need nothing cost next to nothing.
class EdgeSmoothing {
public:
    EdgeSmoothing(int width, int height);
    ~EdgeSmoothing();
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

    /// Where the picture is drawn.
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
    /// Puts the smoothed picture over all of a framebuffer of the same size (0 is the screen)
    /// and binds that.
    void SmoothInto(GLuint destination);

    const int width;
    const int height;

private:
    void DrawSmoothed(GLuint destination) const;
    void CopySmoothed(GLuint destination);

    FramebufferObject framebuffer;
    TextureObject color;
    Renderbuffer depth;
    /// On a device that rasterises in hardware, the pass that smooths the picture as it draws it.
    std::unique_ptr<ShaderProgram> program;
    VertexArray noVertices;
    /// Otherwise, the picture's copy in memory and what smooths it.
    std::unique_ptr<EdgeSmoother> inMemory;
};

}  // namespace kerfu::gl
