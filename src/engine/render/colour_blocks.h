#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace kerfu {

/// An opaque picture in blocks of 4 x 4 pixels, eight bytes a block: two colours of 16 bits
/// (5, 6 and 5 bits of red, green and blue) and, for each pixel, which of four blends of them it
/// takes. Half a byte a pixel, an eighth of what four bytes take, and the device samples it as it
/// is. It suits a picture whose neighbouring pixels differ little, like the sky; each block's
/// pixels lie on one line between its two colours.
///
/// The blocks run row by row from the TOP of the picture, as the device takes them. A picture
/// whose sides are not whole blocks is padded with its last row and column.
std::vector<uint8_t> ToColourBlocks(const Texture& picture);

/// The pixels that the blocks stand for, row 0 at the bottom as in any Texture. Throws
/// std::invalid_argument when there are too few blocks for the size.
Texture FromColourBlocks(std::span<const uint8_t> blocks, int width, int height);

}  // namespace kerfu
