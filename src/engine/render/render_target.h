#pragma once

#include "engine/render/texture.h"

namespace kerfu {

/// An off-screen picture with a depth buffer that cameras draw into.
class RenderTarget {
public:
    /// More than one sample a pixel smooths edges, as far as the device can.
    RenderTarget(int width, int height, int samples = 1)
        : width(width), height(height), samples(samples) {}

    /// What has been drawn so far; fully transparent when there is no graphics device.
    std::shared_ptr<Texture> ReadPixels();

    const int width;
    const int height;
    const int samples;

    GpuCopy gpu;
};

}  // namespace kerfu
