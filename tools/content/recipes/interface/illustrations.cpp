// The cut-outs that the how-to-play pages are composed of, and the lava's glow on the display.

#include "recipes/interface/sticker.h"

namespace kerfu::content {
namespace {

/// The size of the ink line, against an icon's.
constexpr float FINE = 0.55f;

// The clear pixels still carry the ink colour, so a filter that averages plain colours across an
// outline mixes in dark, not a pale fringe.
Image Blank(int width, int height) {
    return Image(width, height, Colour("ink").WithAlpha(0));
}

// Draws a head designed around the origin with radius 1. Scaling and turning come before the move
// because both work about the origin. Only the shapes shrink with `radius`: the ink line stays
// 0.09 * FINE wide, so it matches the line around the body.
Image& AddHead(Image& image, Vec2 at, float radius, float tilt) {
    const auto placed = [&](const Figure& figure) {
        return figure.Scaled(radius).Turned(tilt).Moved(at);
    };
    // The square's top edge lies at y = 0 after its move, so the cut leaves the lower half of the
    // disc, with its flat side then lowered to y = -0.26.
    const Figure grin =
        (Disc(0.34f) & RoundedRectangle({1, 1}).Moved({0, -0.5f})).Moved({0, -0.26f});
    // The tuft goes first, since its lowest point at 0.8 lies inside the face, which then hides
    // the root.
    Stick(image, placed(Stroke({{-0.25f, 1.2f}, {0, 0.8f}, {0.2f, 1.25f}}, 0.2f)), "ember", FINE);
    return Stick(image, placed(Disc(1)), "sand", FINE)
        .Draw(placed(Disc(0.16f).Moved({0.64f, -0.24f}).Mirrored()), "rose")
        .Draw(placed(Disc(0.23f).Moved({0.38f, 0.14f}).Mirrored() | grin), "ink")
        .Draw(placed(Disc(0.07f).Moved({0.06f, 0.07f}).Moved({0.38f, 0.14f}).Mirrored()), "cream");
}

// Parts are laid from back to front, and each later one covers the joints of those before. Shoes
// and hands take their places from the ends of the limb outlines, so they follow when a limb is
// changed.
Image Tumbling() {
    Image doll = Blank(320, 320);
    const Outline leftLeg = {{-0.1f, -0.35f}, {-0.34f, -0.52f}, {-0.46f, -0.74f}};
    const Outline rightLeg = {{0.1f, -0.35f}, {0.36f, -0.48f}, {0.6f, -0.5f}};
    const Outline arms = {{-0.72f, 0.16f}, {-0.42f, -0.02f}, {0.42f, 0}, {0.7f, 0.26f}};
    // Both legs are joined into one figure first, so the ink runs around the pair and not across
    // the place where they meet.
    Stick(doll, Stroke(leftLeg, 0.24f) | Stroke(rightLeg, 0.24f), "ocean", FINE);
    Stick(doll, Disc(0.15f).Moved(leftLeg.back()) | Disc(0.15f).Moved(rightLeg.back()), "bark",
          FINE);
    Stick(doll, Stroke(arms, 0.2f) | Stroke({{0, 0}, {0, -0.16f}}, 0.5f), "cream", FINE);
    Stick(doll, Disc(0.14f).Moved(arms.front()) | Disc(0.14f).Moved(arms.back()), "sand", FINE);
    Stick(doll, Stroke({{-0.2f, 0.04f}, {0.2f, 0.04f}, {0.12f, -0.16f}}, 0.13f), "teal", FINE);
    // The tuft ends near 0.43 + 0.38 * 1.27 = 0.91. Half its stroke and the ink line bring that to
    // just under 1, the image's edge, so a larger or higher head would be cut off.
    return AddHead(doll, {0, 0.43f}, 0.38f, 8);
}

Image Tucked() {
    Image doll = Blank(256, 256);
    Stick(doll, Disc(0.8f), "cream", FINE);
    AddHead(doll, {0, 0.2f}, 0.55f, 0);
    // Unlike in Tumbling, the legs follow the head: the knees reach up to -0.3 + 0.21 = -0.09 and
    // must cover the chin, which ends at -0.35.
    Stick(doll, Stroke({{0.3f, -0.3f}, {0.24f, -0.62f}}, 0.42f).Mirrored(), "ocean", FINE);
    return Stick(doll, Disc(0.17f).Moved({0.52f, -0.36f}).Mirrored(), "sand", FINE);
}

Image Spikes() {
    Image spikes = Blank(256, 256);
    for (const Vec2 tip : {Vec2(-0.62f, 0.3f), Vec2(0.66f, 0.42f), Vec2(0, 0.85f)}) {
        // The foot is nearer the middle than the tip, so the outer spikes lean outwards: a tip at
        // -0.62 stands on a foot centred at about -0.43.
        const float foot = tip.x * 0.7f;
        const Figure spike = Filled({tip, {foot - 0.34f, -0.8f}, {foot + 0.34f, -0.8f}});
        Stick(spikes, spike, "basalt", FINE).Draw(spike & Disc(0.4f).Moved(tip), "lava");
    }
    return spikes;
}

/// A slope that falls to the right, in a frame with round corners.
Image Mountainside(bool withLava) {
    // The view is 5 wide and 2 high, so the frame leaves 0.02 free on each side. Ground and peaks
    // run out to 3 and -2, which keeps their own side edges out of sight once they are cut to the
    // frame.
    const Figure frame = RoundedRectangle({4.96f, 1.96f}, 0.18f);
    const Figure ground = Filled({{-3, 0.1f}, {3, -0.95f}, {3, -2}, {-3, -2}});
    const Figure peaks = Filled({{-3, 0.2f},
                                 {-1.7f, 0.6f},
                                 {-0.7f, -0.05f},
                                 {0.3f, 0.25f},
                                 {1.1f, -0.25f},
                                 {1.9f, 0.1f},
                                 {3, -0.5f},
                                 {3, -2},
                                 {-3, -2}});
    const Figure cloud = Stroke({{-0.3f, 0}, {0.3f, 0}}, 0.2f) | Disc(0.17f).Moved({-0.03f, 0.09f});

    Image view = Blank(1000, 400);
    // Painted from far to near. The grown ground leaves an ink line along the slope, and the same
    // ground lowered by 0.22 leaves a band of grass above the clay.
    view.Draw(frame, [](Vec2 p) { return Mix("cream", "sky", SmoothRamp(-0.7f, 0.7f, p.y)); })
        .Draw(cloud.Moved({1.7f, 0.62f}) | cloud.Scaled(0.7f).Moved({-0.5f, 0.7f}), "white")
        .Draw(peaks & frame, Mix("stone", "sky", 0.55f))
        .Draw(ground.Grown(0.03f) & frame, "ink")
        .Draw(ground & frame, "grass")
        .Draw(ground.Moved({0, -0.22f}) & frame, "clay");
    if (withLava) {
        // A thick body melts into a thin tongue. The insets below follow from the widths: the
        // body, 0.4 to each side, has room for gold at 0.26, while the tongue, 0.16 to each side,
        // keeps only a thread of ember.
        const Figure wave = Melt(Stroke({{-2.8f, 0.2f}, {-1.95f, 0.1f}}, 0.8f),
                                 Stroke({{-2, -0.06f}, {-1.25f, -0.15f}}, 0.32f), 0.15f);
        view.Draw(wave.Grown(0.03f) & frame, "ink")
            .Draw(wave & frame, "lava")
            .Draw(wave.Grown(-0.1f) & frame, "ember")
            .Draw(wave.Grown(-0.26f) & frame, "gold");
    }
    // The border comes last, to cover the cut edges of everything inside it.
    return view.Draw(frame.Grown(-0.01f).Edge(0.04f), "ink");
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Images/Guide/Tumbling", Tumbling);
    book.Add("Images/Guide/Tucked", Tucked);
    book.Add("Images/Guide/Spikes", Spikes);
    book.Add("Images/Guide/Slope", [] { return Mountainside(false); });
    book.Add("Images/Guide/LavaSlope", [] { return Mountainside(true); });
    // Molten rock seen from above its crest: a bright rim, then a glow that deepens downwards.
    book.Add("Images/LavaCrest", [] {
        // Colour depends on height alone, so 8 columns are enough.
        return Image(8, 128).Paint([](Vec2 p) {
            const float depth = (1 - p.y) / 2;
            // The brightest band is tested first, as its pixels would pass the next test too. Of
            // 128 rows it takes about 9, and ember about 8.
            if (p.y > 0.86f) return Colour("gold").WithAlpha(0.95f);
            if (p.y > 0.74f) return Colour("ember").WithAlpha(0.8f);
            return Mix("lava", "ember", depth).WithAlpha(0.3f + 0.35f * depth);
        });
    });
    book.Add("Images/RisingGlow", [] {
        // The opacity is the square of the way down: 0 at the top, 0.25 in the middle and 1 at the
        // bottom.
        return Image(8, 128).Paint(
            [](Vec2 p) { return Colour().WithAlpha((1 - p.y) * (1 - p.y) / 4); });
    });
});

}  // namespace
}  // namespace kerfu::content
