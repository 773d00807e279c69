#pragma once

#include <memory>
#include <optional>

#include "engine/render/gl/device.h"
#include "engine/render/gl/pictures_in_memory.h"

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
/// read back and smoothed in memory, where the pixels that need nothing cost next to nothing; and
/// where the screen reads back as cheaply as a picture, the picture is drawn on the screen itself,
/// with the screen's own depth, and smoothed in place a strip at a time, so that no picture of the
/// screen's size and no depth besides the screen's are made at all, nor a copy held in memory.
class EdgeSmoothing {
public:
    EdgeSmoothing(int width, int height);
    ~EdgeSmoothing();
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

    /// Where the picture is drawn.
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, picture ? picture->framebuffer : 0); }
    /// Puts the smoothed picture over all of a framebuffer of the same size (0 is the screen)
    /// and binds that. A picture drawn on the screen can only be smoothed into the screen.
    void SmoothInto(GLuint destination);

    const int width;
    const int height;

private:
    void DrawSmoothed(GLuint destination) const;
    void CopySmoothed(GLuint destination);

    /// The picture's own colour and depth, unless it is drawn on the screen.
    struct Picture {
        FramebufferObject framebuffer;
        TextureObject color;
        Renderbuffer depth;
    };
    std::optional<Picture> picture;
    /// On a device that rasterises in hardware, the pass that smooths the picture as it draws it.
    std::unique_ptr<ShaderProgram> program;
    VertexArray noVertices;
    /// Otherwise, what smooths the picture in memory, with the picture's copy; or, where it was
    /// drawn on the screen, with only a strip's, and the strips that it goes back through.
    std::unique_ptr<EdgeSmoother> inMemory;
    std::optional<StripWriter> strips;
};

}  // namespace kerfu::gl
