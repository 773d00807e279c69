#pragma once

// Capital letters like stuffed cloth, with a stitch running down each: the lettering of the logo.

#include <vector>

#include "library/figures.h"

namespace kerfu::content {

/// The middle lines of a letter that is 2 high, around the origin.
using Letter = std::vector<Outline>;

/// Knows the letters of the game's name; any other is drawn as a U.
Letter Spell(char letter);
/// The letter's body, its lines swollen about 0.37 to each side.
Figure Stuffed(const Letter& letter);
/// Short stitches along the letter's lines.
Figure Stitches(const Letter& letter);

}  // namespace kerfu::content
