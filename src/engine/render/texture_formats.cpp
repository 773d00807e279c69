// Texture's PNG and JPEG coding.

#include <algorithm>
#include <climits>
#include <stdexcept>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <turbojpeg.h>

#include "engine/render/texture.h"

namespace kerfu {
namespace {

/// Pictures are downloaded too, and a few bytes of header can claim gigabytes.
constexpr int MAX_SIDE = 8192;

using JpegCoder = std::unique_ptr<void, int (*)(tjhandle)>;

bool IsSensibleSize(int width, int height) {
    return std::min(width, height) > 0 && std::max(width, height) <= MAX_SIDE;
}

std::shared_ptr<Texture> DecodeJpeg(std::span<const uint8_t> bytes) {
    const JpegCoder decoder(tjInitDecompress(), tjDestroy);
    int width = 0;
    int height = 0;
    int unused = 0;
    if (tjDecompressHeader3(decoder.get(), bytes.data(), bytes.size(), &width, &height, &unused,
                            &unused) != 0 ||
        !IsSensibleSize(width, height)) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(width, height);
    const int status = tjDecompress2(decoder.get(), bytes.data(), bytes.size(),
                                     texture->pixels.data(), 0, 0, 0, TJPF_RGBA, TJFLAG_BOTTOMUP);
    return status == 0 ? texture : nullptr;
}

std::shared_ptr<Texture> DecodePng(std::span<const uint8_t> bytes) {
    const int size = static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX));
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &channels) ||
        !IsSensibleSize(width, height)) {
        return nullptr;
    }
    const std::unique_ptr<uint8_t, void (*)(void*)> topDown(
        stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4), stbi_image_free);
    if (!topDown) return nullptr;
    auto texture = std::make_shared<Texture>(width, height);
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::copy_n(topDown.get() + y * row, row, &texture->pixels[(height - 1 - y) * row]);
    }
    return texture;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes) {
    if (bytes.size() < 2) return nullptr;
    if (bytes[0] == 0xff && bytes[1] == 0xd8) return DecodeJpeg(bytes);
    return bytes[0] == 0x89 && bytes[1] == 'P' ? DecodePng(bytes) : nullptr;
}

std::vector<uint8_t> Texture::EncodePng() const {
    const auto append = [](void* file, void* data, int size) {
        std::copy_n(static_cast<uint8_t*>(data), size,
                    std::back_inserter(*static_cast<std::vector<uint8_t>*>(file)));
    };
    std::vector<uint8_t> file;
    const int row = width * BytesPerPixel();
    const uint8_t* topRow = pixels.data() + pixels.size() - row;
    if (!stbi_write_png_to_func(append, &file, width, height, BytesPerPixel(), topRow, -row)) {
        throw std::runtime_error("the picture cannot be encoded as PNG");
    }
    return file;
}

std::vector<uint8_t> Texture::EncodeJpeg(int quality) const {
    const JpegCoder encoder(tjInitCompress(), tjDestroy);
    const bool grey = format == Format::Alpha;
    const int sampling = grey ? TJSAMP_GRAY : TJSAMP_444;
    unsigned long size = tjBufSize(width, height, sampling);
    std::vector<uint8_t> file(size);
    uint8_t* out = file.data();
    if (tjCompress2(encoder.get(), pixels.data(), width, 0, height, grey ? TJPF_GRAY : TJPF_RGBA,
                    &out, &size, sampling, quality, TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC) != 0) {
        throw std::runtime_error("the picture cannot be encoded as JPEG");
    }
    file.resize(size);
    return file;
}

}  // namespace kerfu
