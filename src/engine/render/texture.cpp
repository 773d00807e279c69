/*
 * Keeps a picture's pixels in step with the file they came from and with the device's copy. Reads
 * go through Unpack(), which decodes `file` again when the pixels have been let go. Edits unpack
 * first and then drop `file`, so that a later Pack() cannot lose them. Paste() takes a new
 * revision and queues patches itself, while SetPixel() leaves the announcement to the caller's
 * Changed().
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/base/log.h"

namespace kerfu {

Texture::Texture(int width, int height, Format format, Keeping keeping)
    : width(width), height(height), format(format) {
    // Without InMemory the pixels stay empty; DecodeLater() relies on that, since an empty buffer
    // and a set `file` are what make a picture packed.
    if (keeping == Keeping::InMemory) {
        pixels.resize(static_cast<size_t>(width) * height * BytesPerPixel());
    }
}

std::shared_ptr<Texture> Texture::LoadResource(const std::string& path) {
    // For "ui/star" this tries "ui/star.png", "ui/star.jpg", then "ui/star" itself, which is how a
    // path with its extension is found. The first file that exists decides: if it cannot be read
    // as a picture, the later ones are not tried.
    for (const char* extension : {".png", ".jpg", ""}) {
        const auto bytes = Resources::ReadBytes(path + extension);
        if (!bytes) continue;
        auto texture = DecodeLater(std::move(*bytes));
        if (!texture) throw ResourceError(path + extension + ": not a PNG or JPEG image");
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
        // name.
        texture->name = path.substr(path.rfind('/') + 1);
        return texture;
    }
    return nullptr;
}

const std::shared_ptr<Texture>& Texture::White() {
    // Made on the first call and shared by all callers, so an edit to it would show wherever it is
    // used.
    static const auto WHITE = [] {
        auto texture = std::make_shared<Texture>(1, 1);
        texture->SetPixel(0, 0, {});
        return texture;
    }();
    return WHITE;
}

void Texture::Unpack() const {
    if (!IsPacked()) return;
    const auto decoded = Decode(*file);
    // The members index by the width and height read from the header, so decoded pixels of another
    // size must not be taken over.
    if (decoded && decoded->width == width && decoded->height == height) {
        pixels = std::move(decoded->pixels);
    } else {
        Log::Error("The picture {} is damaged", name);
        // Filling the buffer also means the picture no longer counts as packed, so a damaged file
        // is not decoded and logged again at each read until the next Pack().
        pixels.assign(static_cast<size_t>(width) * height * BytesPerPixel(), 0);
    }
}

void Texture::Pack() {
    if (file) pixels = std::vector<uint8_t>();  // Not "= {}", which would keep the capacity.
}

Color32 Texture::GetPixel(int x, int y) const {
    Unpack();
    // In a picture 4 wide with four bytes a pixel, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    // at() throws when there are no pixels in memory.
    const uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * width + x) * BytesPerPixel());
    if (format == Format::Alpha) return {.a = *pixel};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

uint64_t Texture::NextRevision() {
    // Atomic, so pictures made on different threads still get different numbers. The first one
    // given is 1.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

void Texture::SetPixel(int x, int y, Color32 color) {
    // Must come before `file` is dropped, or a packed picture would have nothing left to decode.
    Unpack();
    file = nullptr;  // The picture is no longer its file's.
    uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * width + x) * BytesPerPixel());
    if (format == Format::Alpha) {
        *pixel = color.a;
    } else {
        std::memcpy(pixel, &color, sizeof color);
    }
}

void Texture::Paste(int x, int y, int width, int height, std::span<const uint8_t> block) {
    if (file) {
        Unpack();
        file = nullptr;  // The picture is no longer its file's.
    }
    const size_t row = static_cast<size_t>(width) * BytesPerPixel();
    if (x < 0 || y < 0 || x + width > this->width || y + height > this->height ||
        block.size() != row * height) {
        throw std::out_of_range("the block does not fit in the picture");
    }
    if (!pixels.empty()) {
        const size_t stride = static_cast<size_t>(this->width) * BytesPerPixel();
        for (int i = 0; i < height; ++i) {
            // With a picture 10 wide at four bytes a pixel, a block pasted at (2, 3) has its
            // lowest row start at byte 3 * 40 + 2 * 4 = 128.
            std::copy_n(block.begin() + i * row, row,
                        pixels.begin() + (y + i) * stride + x * BytesPerPixel());
        }
    }
    revision = NextRevision();
    // A picture that the device is still to take whole needs no patch.
    if (!gpu.stale || pixels.empty()) {
        patches.push_back({x, y, width, height, {block.begin(), block.end()}});
    }
}

Texture Texture::Halved(bool across, bool up) const {
    Unpack();
    // Only the format carries over; name, wrapping and mipmaps start at their defaults. A side of
    // 5 becomes 2.
    Texture half(across ? width / 2 : width, up ? height / 2 : height, format);
    const int step = BytesPerPixel();
    const int columns = across ? 2 : 1;
    const int rows = up ? 2 : 1;
    const int count = columns * rows;
    uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x, out += step) {
            // Sums of each channel, and of each colour weighed by its alpha.
            int sums[4] = {};
            int weighed[3] = {};
            for (int dy = 0; dy < rows; ++dy) {
                for (int dx = 0; dx < columns; ++dx) {
                    const size_t at =
                        (static_cast<size_t>(y * rows + dy) * width + x * columns + dx) * step;
                    const uint8_t* in = &pixels[at];
                    for (int i = 0; i < step; ++i) sums[i] += in[i];
                    if (step == 4) {
                        for (int i = 0; i < 3; ++i) weighed[i] += in[i] * in[3];
                    }
                }
            }
            for (int i = 0; i < step; ++i) {
                // Adding half the count rounds to the nearest: a sum of 7 over 4 pixels gives (7 +
                // 2) / 4 = 2, not 1.
                out[i] = static_cast<uint8_t>((sums[i] + count / 2) / count);
            }
            // Where some are see-through, the clearer ones give less of the colour, as they do
            // when drawn; wholly clear pixels keep the mean of their own colours.
            const int alpha = step == 4 ? sums[3] : 0;
            for (int i = 0; alpha > 0 && i < 3; ++i) {
                // Replaces the plain mean. An opaque red of 200 beside a clear 0 gives (200 * 255
                // + 127) / 255 = 200, where the plain mean gave 100. The test for alpha above 0
                // also prevents a division by zero.
                out[i] = static_cast<uint8_t>((weighed[i] + alpha / 2) / alpha);
            }
        }
    }
    return half;
}

void Texture::MakeRepeating() {
    wrap = Wrap::Repeat;
    mipmaps = true;
    // If the pixels are unpacked, this also drops `file`, and Pack() can no longer let them go; a
    // packed picture keeps its file.
    Changed();
}

}  // namespace kerfu
