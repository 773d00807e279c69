#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/gpu_copy.h"

namespace kerfu {

/// A picture in main memory. Row 0 is the BOTTOM row, so v = 0 is the picture's lower edge.
/// Call Changed() after editing the pixels. Loaded by path, with or without ".png" or ".jpg".
///
/// A loaded picture keeps only its file until its pixels are wanted, and lets them go again once
/// the device holds them: most of the interface's pictures belong to screens not shown. Its size
/// is known from the start; call Unpack() before reading `pixels` directly.
class Texture {
public:
    enum class Format {
        Rgba,   ///< four bytes a pixel
        Alpha,  ///< one byte a pixel, sampled as white with that alpha (glyphs, distance fields)
    };
    enum class Wrap { Clamp, Repeat };
    enum class Keeping {
        InMemory,
        /// No pixels in main memory, only the blocks pasted since the device took the last: for
        /// a large picture that is only ever pasted into and drawn, like the glyph atlas. Changed()
        /// would leave the device only those blocks.
        OnDeviceOnly,
    };
    /// Pixels pasted into a picture that the device holds, still to be handed over.
    struct Patch {
        int x;
        int y;
        int width;
        int height;
        std::vector<uint8_t> pixels;
    };

    /// A fully transparent picture.
    Texture(int width, int height, Format format = Format::Rgba,
            Keeping keeping = Keeping::InMemory);

    static std::shared_ptr<Texture> LoadResource(const std::string& path);
    /// Null when the bytes are no PNG or JPEG.
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes);
    /// As Decode, but the pixels are decoded only when first wanted. Null when the file's header
    /// is no PNG or JPEG of a sensible size.
    static std::shared_ptr<Texture> DecodeLater(std::vector<uint8_t> file);
    static const std::shared_ptr<Texture>& White();

    std::vector<uint8_t> EncodePng() const;
    std::vector<uint8_t> EncodeJpeg(int quality) const;

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    /// Writes `width` by `height` pixels, row by row from the lowest, with their lower left corner
    /// at (x, y). Once the device holds the picture, it takes only these pixels, not the whole.
    void Paste(int x, int y, int width, int height, std::span<const uint8_t> block);
    /// The picture at half its width, its height or both, each pixel the mean of those it takes
    /// the place of, their colours weighed by their alpha so that clear ones darken no edge. An
    /// odd side loses its last row or column.
    Texture Halved(bool across = true, bool up = true) const;
    /// Lets it tile, and keeps it smooth in the distance.
    void MakeRepeating();
    void Changed() {
        if (!pixels.empty()) file = nullptr;  // Edited pixels are no longer the file's.
        gpu.stale = true;
        revision = NextRevision();
    }
    static uint64_t NextRevision();
    int BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }

    /// Decodes the pixels of a loaded picture that has let them go; nothing for others. A file
    /// that proves damaged past its header leaves the picture clear, and logs an error.
    void Unpack() const;
    /// Lets a loaded picture's pixels go, to be decoded again when wanted; nothing for others.
    void Pack();
    /// Whether the pixels are let go and made again from the file.
    bool IsPacked() const { return file && pixels.empty(); }

    std::string name;
    int width;
    int height;
    Format format;
    /// Empty while a loaded picture is packed, filled by Unpack(), which the members call; always
    /// empty when kept on the device only.
    mutable std::vector<uint8_t> pixels;
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = false;
    /// Another for every picture made and every edit handed over (Changed, Paste), never the
    /// same twice: what was drawn from a picture of the same revision looks the same.
    uint64_t revision = NextRevision();

    GpuCopy gpu;
    /// What the device has yet to take; cleared when it takes the whole picture.
    std::vector<Patch> patches;

private:
    /// The PNG or JPEG of a loaded picture; null for one made in memory or edited.
    std::shared_ptr<const std::vector<uint8_t>> file;
};

}  // namespace kerfu
