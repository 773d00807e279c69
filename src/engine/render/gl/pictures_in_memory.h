#pragma once

#include <cstdint>
#include <span>

#include "engine/render/gl/device.h"

namespace kerfu::gl {

/// What a picture brought to the screen through memory shares, as the smoothed and the enlarged
/// ones are on a device that rasterises on the processor.

/// Whether the device fills its pixels on the processor, and holds pictures in blue, green, red
/// and alpha, the order of its screen: then a picture read back, or written, in that order is a
/// plain copy of memory, and so is a copy of it to the screen that turns it over.
bool RasterisesInSoftwareBlueFirst();

/// Gives the bound texture room for a picture of this size, blue first, or red first.
void MakePicture(int width, int height, bool blueFirst);

/// Reads the whole picture of a framebuffer of this size, blue first, its rows from the bottom
/// up; waits for it to be finished.
void ReadBlueFirst(GLuint framebuffer, int width, int height, std::span<uint8_t> out);

/// Writes a picture, blue first with its rows from the top down, into the texture that is the
/// colour of `framebuffer`, and copies that upright over all of `destination` (0 is the screen),
/// of the same size.
void PutUpright(GLuint framebuffer, GLuint texture, int width, int height,
                std::span<const uint8_t> turnedOver, GLuint destination);

}  // namespace kerfu::gl
