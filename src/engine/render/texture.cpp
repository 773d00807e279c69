#include "engine/render/texture.h"

#include <cstring>

#include "engine/assets/resources.h"

namespace kerfu {

Texture::Texture(int width, int height, Format format)
    : width(width),
      height(height),
      format(format),
      pixels(static_cast<size_t>(width) * height * BytesPerPixel()) {}

std::shared_ptr<Texture> Texture::LoadResource(const std::string& path) {
    for (const char* extension : {".png", ".jpg", ""}) {
        const auto bytes = Resources::ReadBytes(path + extension);
        if (!bytes) continue;
        auto texture = Decode(*bytes);
        if (!texture) throw ResourceError(path + extension + ": not a PNG or JPEG image");
        texture->name = path.substr(path.rfind('/') + 1);
        return texture;
    }
    return nullptr;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto WHITE = [] {
        auto texture = std::make_shared<Texture>(1, 1);
        texture->SetPixel(0, 0, {});
        return texture;
    }();
    return WHITE;
}

Color32 Texture::GetPixel(int x, int y) const {
    const uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * width + x) * BytesPerPixel());
    if (format == Format::Alpha) return {.a = *pixel};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * width + x) * BytesPerPixel());
    if (format == Format::Alpha) {
        *pixel = color.a;
    } else {
        std::memcpy(pixel, &color, sizeof color);
    }
}

Texture Texture::Halved() const {
    Texture half(width / 2, height / 2, format);
    const size_t step = BytesPerPixel();
    const size_t row = width * step;
    uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const uint8_t* in = &pixels[2 * (y * row + x * step)];
            for (size_t i = 0; i < step; ++i, ++in) {
                *out++ =
                    static_cast<uint8_t>((in[0] + in[step] + in[row] + in[row + step] + 2) / 4);
            }
        }
    }
    return half;
}

void Texture::MakeRepeating() {
    wrap = Wrap::Repeat;
    mipmaps = true;
    Changed();
}

}  // namespace kerfu
