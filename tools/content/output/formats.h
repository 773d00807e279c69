#pragma once

#include <string>

#include "library/cookbook.h"

namespace kerfu::content {

struct EncodedFile {
    std::string extension;
    std::string bytes;
};

/// Standard binary glTF: mirrored in x to be right-handed, with linear vertex colours.
EncodedFile Encode(const Model& model);
/// An 8-bit RGBA PNG.
EncodedFile Encode(const Image& image);
EncodedFile Encode(const Jpeg& jpeg);
inline EncodedFile Encode(const Template& description) {
    return {".template.json", description.json};
}
/// A 16-bit WAV. A sound that would clip is an error.
EncodedFile Encode(const Sound& sound);
EncodedFile Encode(const Stereo& sound);

}  // namespace kerfu::content
