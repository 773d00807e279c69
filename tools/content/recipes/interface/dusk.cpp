// The picture behind the maker's mark and the age question: the volcano against an evening sky.

#include "library/cookbook.h"

namespace kerfu::content {
namespace {

constexpr Vec2 CRATER{1.3f, 0.2f};

/// A row of peaks across the whole picture.
Figure Ridge(float height, float peakWidth, float roughness) {
    Outline outline{{2, -1.2f}, {-2, -1.2f}};
    // Runs until a point lies at or beyond x = 2, so the ridge covers the right edge at different
    // widths. At 0.42 the last point is i = 10, at x = 2.2.
    for (int i = 0; i * peakWidth < 4 + peakWidth; ++i) {
        // Even points are valleys at the base height; odd ones rise by 0.2 to 1 times the
        // roughness.
        const float rise = (i % 2) * (0.6f + 0.4f * std::sin(i * 2.4f / peakWidth));
        outline.push_back({-2 + i * peakWidth, height + roughness * rise});
    }
    return Filled(outline);
}

void PaintVolcano(Image& image) {
    // Counts down so that the small, glowing puffs near the crater cover the large ones behind.
    // From the fourth on, the colour is pure basalt.
    for (int puff = 6; puff > 0; --puff) {
        const Vec2 drift(0.05f * std::sin(puff * 2.0f) - 0.008f * puff * puff, 0.11f * puff);
        image.Draw(Disc(0.06f + 0.028f * puff).Moved(CRATER + drift),
                   Mix(Colour("ember"), Colour("basalt"), std::min(0.3f * puff, 1.0f)));
    }
    const auto face = [&](const Outline& outline, Colour colour) {
        image.Draw(Filled(outline).Moved(CRATER), colour);
    };
    face({{-0.15f, 0}, {0.15f, 0}, {0.42f, -0.5f}, {1, -1.2f}, {-1.2f, -1.2f}, {-0.46f, -0.55f}},
         "basalt");
    face({{0.03f, 0}, {0.15f, 0}, {0.42f, -0.5f}, {1, -1.2f}, {0.1f, -1.2f}, {0.16f, -0.5f}},
         Colour("basalt").Darker(0.2f));
    face({{-0.155f, 0.01f},
          {0.155f, 0.01f},
          {0.21f, -0.14f},
          {0.1f, -0.08f},
          {0.02f, -0.2f},
          {-0.06f, -0.1f},
          {-0.13f, -0.38f},
          {-0.34f, -0.72f},
          {-0.2f, -0.34f},
          {-0.18f, -0.1f}},
         "ember");
}

Image Dusk() {
    Image image(960, 540);
    image.Paint([](Vec2 point) {
        // 0 at y = -0.7 and 1 at the top. The glow has turned fully rose at 0.4, while plum takes
        // over evenly all the way up.
        const float height = std::clamp((point.y + 0.7f) / 1.7f, 0.0f, 1.0f);
        const Colour glow = Mix(Colour("gold"), Colour("rose"), std::min(height * 2.5f, 1.0f));
        return Mix(glow, Colour("plum").Darker(0.35f), height);
    });
    // Painted from back to front: the volcano stands before the first ridge, and the two darker
    // ones then cover its foot.
    image.Draw(Ridge(-0.62f, 0.42f, 0.36f), Mix(Colour("plum"), Colour("rose"), 0.3f));
    PaintVolcano(image);
    image.Draw(Ridge(-0.8f, 0.3f, 0.22f), Mix(Colour("basalt"), Colour("ink"), 0.5f));
    image.Draw(Ridge(-0.96f, 0.055f, 0.17f), "ink");
    return image;
}

const Chapter CHAPTER([](Cookbook& book) { book.Add("Images/Dusk", Dusk); });

}  // namespace
}  // namespace kerfu::content
