#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/shader_program.h"

namespace kerfu::gl {

/// Whether the device multisamples a picture at exactly this many samples. Some offer only more,
/// and four samples cost a software rasteriser about half of a frame more than it has.
bool OffersSamples(int samples);

/// The screen's picture smoothed along its edges once drawn: the stand-in for multisampling
/// where the device can't give the count asked for. The picture is drawn on the screen itself and
/// copied aside for the pass to read, which spares a depth buffer of its own.
class EdgeSmoothing {
public:
    EdgeSmoothing(int width, int height);

    /// Where the picture is drawn: the screen.
    static void Bind() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }
    /// Smooths the screen's picture in place and leaves the screen bound.
    void SmoothScreen() const;

    const int width;
    const int height;

private:
    /// The copy of the screen that the pass reads, upside down: the screen's rows run the other
    /// way round from a picture's on software GL, so only a copy that turns them over is a plain
    /// copy of memory, and in the screen's own order of channels.
    FramebufferObject framebuffer;
    TextureObject copy;
    ShaderProgram program{"Screen/EdgeSmoothing", 0};
    VertexArray noVertices;
};

}  // namespace kerfu::gl
