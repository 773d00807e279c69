// Texture's PNG and JPEG coding.

#include <algorithm>
#include <climits>
#include <optional>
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

// Checked before any pixels are allocated, which bounds a decoded picture at 8192 * 8192 * 4
// bytes, or 256 MiB.
bool IsSensibleSize(int width, int height) {
    return std::min(width, height) > 0 && std::max(width, height) <= MAX_SIDE;
}

bool IsJpeg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 0xff && bytes[1] == 0xd8;
}

// stb_image reads other formats as well; this test keeps them out, so that only PNG reaches it.
bool IsPng(std::span<const uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 0x89 && bytes[1] == 'P';
}

// stb_image takes the length as an int, so a longer buffer is capped instead of turning negative.
int PngLength(std::span<const uint8_t> bytes) {
    return static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX));
}

/// The width and height that the header gives, if it is a PNG or JPEG of a sensible size.
std::optional<std::pair<int, int>> ReadSize(std::span<const uint8_t> bytes) {
    int width = 0;
    int height = 0;
    int unused = 0;
    // The two libraries report success in opposite ways: TurboJPEG returns 0, stb_image anything
    // but 0.
    if (IsJpeg(bytes)) {
        const JpegCoder decoder(tjInitDecompress(), tjDestroy);
        if (tjDecompressHeader3(decoder.get(), bytes.data(), bytes.size(), &width, &height, &unused,
                                &unused) != 0) {
            return std::nullopt;
        }
    } else if (!IsPng(bytes) ||
               !stbi_info_from_memory(bytes.data(), PngLength(bytes), &width, &height, &unused)) {
        return std::nullopt;
    }
    if (!IsSensibleSize(width, height)) return std::nullopt;
    return std::pair(width, height);
}

// Decodes straight into the pixels, which must already have the size given in the header. The
// pitch of 0 means rows without gaps, and TJFLAG_BOTTOMUP puts the lowest row first, as Texture
// stores it.
bool DecodeJpeg(std::span<const uint8_t> bytes, Texture& into) {
    const JpegCoder decoder(tjInitDecompress(), tjDestroy);
    return tjDecompress2(decoder.get(), bytes.data(), bytes.size(), into.pixels.data(), into.width,
                         0, into.height, TJPF_RGBA, TJFLAG_BOTTOMUP) == 0;
}

bool DecodePng(std::span<const uint8_t> bytes, Texture& into) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, so `channels` does not
    // affect the row length.
    const std::unique_ptr<uint8_t, void (*)(void*)> topDown(
        stbi_load_from_memory(bytes.data(), PngLength(bytes), &width, &height, &channels, 4),
        stbi_image_free);
    // The copy below writes by the decoded size, so a size other than the buffer's would run
    // outside it.
    if (!topDown || width != into.width || height != into.height) return false;
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Turns the picture over: with a height of 3, the file's top row 0 goes to row 2.
        std::copy_n(topDown.get() + y * row, row, &into.pixels[(height - 1 - y) * row]);
    }
    return true;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes) {
    const auto size = ReadSize(bytes);
    if (!size) return nullptr;
    auto texture = std::make_shared<Texture>(size->first, size->second);
    const bool decoded = IsJpeg(bytes) ? DecodeJpeg(bytes, *texture) : DecodePng(bytes, *texture);
    return decoded ? texture : nullptr;
}

std::shared_ptr<Texture> Texture::DecodeLater(std::vector<uint8_t> bytes) {
    // Has to be read before the bytes are moved into `file`.
    const auto size = ReadSize(bytes);
    if (!size) return nullptr;
    auto texture =
        std::make_shared<Texture>(size->first, size->second, Format::Rgba, Keeping::OnDeviceOnly);
    texture->file = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    return texture;
}

std::vector<uint8_t> Texture::EncodePng() const {
    // stb hands its output to this callback, with `out` being the `png` vector below.
    const auto append = [](void* out, void* data, int size) {
        std::copy_n(static_cast<uint8_t*>(data), size,
                    std::back_inserter(*static_cast<std::vector<uint8_t>*>(out)));
    };
    Unpack();
    std::vector<uint8_t> png;
    const int row = width * BytesPerPixel();
    // PNG goes from the top down, so writing starts at the last row in memory and steps back. With
    // 2 by 3 pixels of four bytes, the rows start at bytes 16, 8 and 0.
    const uint8_t* topRow = pixels.data() + pixels.size() - row;
    if (!stbi_write_png_to_func(append, &png, width, height, BytesPerPixel(), topRow, -row)) {
        throw std::runtime_error("the picture cannot be encoded as PNG");
    }
    return png;
}

std::vector<uint8_t> Texture::EncodeJpeg(int quality) const {
    Unpack();
    const JpegCoder encoder(tjInitCompress(), tjDestroy);
    // JPEG has no alpha: a one-channel picture is written as grey, and the alpha of an Rgba one is
    // lost.
    const bool grey = format == Format::Alpha;
    const int sampling = grey ? TJSAMP_GRAY : TJSAMP_444;
    // The largest size the result can take. TJFLAG_NOREALLOC keeps the encoder inside this buffer,
    // which belongs to the vector and must not be reallocated by the library. `size` then comes
    // back as the length used.
    unsigned long size = tjBufSize(width, height, sampling);
    std::vector<uint8_t> jpeg(size);
    uint8_t* out = jpeg.data();
    if (tjCompress2(encoder.get(), pixels.data(), width, 0, height, grey ? TJPF_GRAY : TJPF_RGBA,
                    &out, &size, sampling, quality, TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC) != 0) {
        throw std::runtime_error("the picture cannot be encoded as JPEG");
    }
    jpeg.resize(size);
    return jpeg;
}

}  // namespace kerfu
