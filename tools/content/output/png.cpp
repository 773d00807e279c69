/*
 * Encodes an image as a PNG in memory, converting its float colours to bytes and collecting the
 * writer's output in a string.
 */
#include <stdexcept>

#include <glm/gtc/type_precision.hpp>
#include <stb/stb_image_write.h>

#include "output/formats.h"

namespace kerfu::content {

EncodedFile Encode(const Image& image) {
    std::vector<glm::u8vec4> pixels;
    for (const Colour pixel : image.pixels) {
        pixels.emplace_back(glm::clamp(pixel.rgba, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    const auto append = [](void* bytes, void* data, int size) {
        static_cast<std::string*>(bytes)->append(static_cast<char*>(data), size);
    };
    EncodedFile file{".png", ""};
    // The last argument, a stride of 0, tells the writer that the rows follow each other without
    // gaps.
    if (!stbi_write_png_to_func(append, &file.bytes, image.width, image.height, 4, pixels.data(),
                                0)) {
        throw std::runtime_error("the image cannot be encoded");
    }
    return file;
}

}  // namespace kerfu::content
