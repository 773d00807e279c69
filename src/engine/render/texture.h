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
class Texture {
public:
    enum class Format {
        Rgba,   ///< four bytes a pixel
        Alpha,  ///< one byte a pixel, sampled as white with that alpha (glyphs, distance fields)
    };
    enum class Wrap { Clamp, Repeat };

    /// A fully transparent picture.
    Texture(int width, int height, Format format = Format::Rgba);

    static std::shared_ptr<Texture> LoadResource(const std::string& path);
    /// Null when the bytes are no PNG or JPEG.
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes);
    static const std::shared_ptr<Texture>& White();

    std::vector<uint8_t> EncodePng() const;
    std::vector<uint8_t> EncodeJpeg(int quality) const;

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    /// The picture at half its size, each pixel the mean of four.
    Texture Halved() const;
    /// Lets it tile, and keeps it smooth in the distance.
    void MakeRepeating();
    void Changed() { gpu.stale = true; }
    int BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }

    std::string name;
    int width;
    int height;
    Format format;
    std::vector<uint8_t> pixels;
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = false;

    GpuCopy gpu;
};

}  // namespace kerfu
