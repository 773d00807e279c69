/*
 * Encodes images as PNG or JPEG in memory. Pixels turns the float colours into bytes, and the stb
 * writers hand their output to Append, which collects it in the file's string. Check turns their
 * result of 0 into an exception.
 */
#include <stdexcept>

#include <glm/gtc/type_precision.hpp>
#include <stb/stb_image_write.h>

#include "output/formats.h"

namespace kerfu::content {
namespace {

/// High, since a sky's slow gradients show every step.
constexpr int JPEG_QUALITY = 96;

std::vector<glm::u8vec4> Pixels(const Image& image) {
    std::vector<glm::u8vec4> pixels;
    for (const Colour pixel : image.pixels) {
        // The cast cuts off the fraction, so adding a half rounds to nearest: 0.5 becomes 128.
        // Clamping first keeps brighter values from running past 255.
        pixels.emplace_back(glm::clamp(pixel.rgba, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    return pixels;
}

// May be called several times for one image, so it has to append. `bytes` is the pointer passed to
// the writer next to this function.
void Append(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<char*>(data), size);
}

void Check(int succeeded) {
    if (!succeeded) throw std::runtime_error("the image cannot be encoded");
}

}  // namespace

EncodedFile Encode(const Image& image) {
    EncodedFile file{".png", ""};
    Check(stbi_write_png_to_func(Append, &file.bytes, image.width, image.height, 4,
                                 Pixels(image).data(), 0));
    return file;
}

EncodedFile Encode(const Jpeg& jpeg) {
    EncodedFile file{".jpg", ""};
    // The writer takes four channels but leaves out alpha, which JPEG can't hold.
    Check(stbi_write_jpg_to_func(Append, &file.bytes, jpeg.image.width, jpeg.image.height, 4,
                                 Pixels(jpeg.image).data(), JPEG_QUALITY));
    return file;
}

}  // namespace kerfu::content
