#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/shader_program.h"

namespace kerfu::gl {

/// Whether the device multisamples a picture at exactly this many samples. Some offer only more,
/// and four samples cost a software rasteriser about half of a frame more than it has.
bool OffersSamples(int samples);

/// A picture drawn in full and then smoothed along its edges on the way to the screen: the
/// stand-in for multisampling where the device can't give the count asked for.
class EdgeSmoothing {
public:
    EdgeSmoothing(int width, int height);

    /// Where the picture is drawn.
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
    /// Draws the smoothed picture over all of a framebuffer of the same size (0 is the screen)
    /// and binds that.
    void SmoothInto(GLuint destination) const;

    const int width;
    const int height;

private:
    FramebufferObject framebuffer;
    TextureObject color;
    Renderbuffer depth;
    ShaderProgram program{"Screen/EdgeSmoothing", 0};
    VertexArray noVertices;
};

}  // namespace kerfu::gl
