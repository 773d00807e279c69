#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/gl/device.h"

namespace kerfu::gl {

/// What a picture brought to the screen through memory shares, as the smoothed and the enlarged
/// ones are on a device that rasterises on the processor.

/// Whether the device fills its pixels on the processor.
bool RasterisesInSoftware();

/// Whether the device fills its pixels on the processor, and holds pictures in blue, green, red
/// and alpha, the order of its screen: then a picture read back, or written, in that order is a
/// plain copy of memory, and so is a copy of it to the screen that turns it over.
bool RasterisesInSoftwareBlueFirst();

/// Gives the bound texture room for a picture of this size, blue first, or red first.
void MakePicture(int width, int height, bool blueFirst);

/// Reads `height` rows of the picture of a framebuffer of this width, from row `bottom` up, blue
/// first, its rows from the bottom up; waits for it to be finished.
void ReadBlueFirst(GLuint framebuffer, int width, int height, std::span<uint8_t> out,
                   int bottom = 0);

/// Whether the screen (framebuffer 0) can stand in for a picture of its own: read back blue first
/// as a plain copy of memory, as a picture is, and with a depth buffer of at least 24 bits.
bool ScreenReadsBlueFirst();

/// Writes a picture, blue first with its rows from the top down, into the texture that is the
/// colour of `framebuffer`, and copies that upright over all of `destination` (0 is the screen),
/// of the same size.
void PutUpright(GLuint framebuffer, GLuint texture, int width, int height,
                std::span<const uint8_t> turnedOver, GLuint destination);

/// A picture in memory written onto a framebuffer a strip of rows at a time, through a texture of
/// only those rows, for a picture that was drawn on the framebuffer itself and so has no texture
/// of its whole size to go back into. Each strip's copy is a plain copy of memory, as
/// `PutUpright`'s is.
class StripWriter {
public:
    /// For pictures of this size, in strips of `rows` rows.
    StripWriter(int width, int height, int rows = ROWS);

    /// Writes a picture, blue first with its rows from the top down, upright over all of
    /// `destination` (0 is the screen), of the same size.
    void PutUpright(std::span<const uint8_t> turnedOver, GLuint destination) const;
    /// The same for a picture that `make` writes a strip at a time, just before its copy: into
    /// the room it is given, the strip's rows from `top` rows below the picture's top down. It
    /// may read from the device, the destination too, below the strips already written.
    void PutUpright(GLuint destination,
                    const std::function<void(int top, std::span<uint8_t> rows)>& make);

    /// Draws what `draw` draws over a clear picture of the whole size, a strip at a time:
    /// `draw` is given the viewport that puts the strip's rows on the picture, and `take` each
    /// strip's rows as drawn, blue first, from the bottom up, with how far the lowest is from
    /// the picture's bottom.
    void DrawInStrips(
        const std::function<void(glm::ivec4 viewport)>& draw,
        const std::function<void(int bottom, int count, std::span<const uint8_t> rows)>& take);

    /// Rows a strip, by default.
    static constexpr int ROWS = 64;

    const int width;
    const int height;
    const int rows;

private:
    void Bind(GLuint destination) const;
    /// Writes a strip's rows into the texture and copies them onto the bound destination.
    void Put(const uint8_t* rows, int top, int count) const;

    FramebufferObject framebuffer;
    TextureObject strip;
    /// For the strips that `make` writes.
    std::vector<uint8_t> room;
};

}  // namespace kerfu::gl
