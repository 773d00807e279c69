// Pictures for the interface: coloured stickers with an ink outline, and one-colour silhouettes
// that stay sharp at any size.

#include "library/cookbook.h"
#include "recipes/interface/sticker.h"

namespace kerfu::content {
namespace {

constexpr int STICKER_SIZE = 256;
constexpr int FIELD_SIZE = 128;

Figure StarShape() {
    return Filled(StarOutline(0.72f, 0.36f)).Grown(0.1f).Moved({0, -0.06f});
}

// A distance-like function, negative inside. The width shrinks as y grows, from about 0.73 at the
// bottom to 0.51 at the top, and the clamp keeps it positive far outside. The factor 0.66 turns
// the scaled length back into roughly real units, which outlines and Grown rely on.
Figure EggShape() {
    return {[](Vec2 p) {
        const float width = 0.62f - 0.13f * std::clamp(p.y, -1.0f, 1.0f);
        return (glm::length(Vec2(p.x / width, p.y / 0.82f)) - 1) * 0.66f;
    }};
}

Figure WingShape() {
    return Filled(Symmetric({{0, 0.62f}, {0.8f, -0.12f}, {0.4f, -0.04f}, {0, -0.14f}}))
        .Grown(0.06f);
}

// One half of a triangle whose base lies on y = -0.56; the mirrored half closes it.
Figure HangBar() {
    return Stroke({{0, 0.1f}, {0.28f, -0.56f}, {0, -0.56f}}, 0.11f).Mirrored();
}

Figure ShieldShape() {
    return Filled(Symmetric(
                      {{0, 0.74f}, {0.6f, 0.54f}, {0.58f, -0.05f}, {0.37f, -0.48f}, {0, -0.76f}}))
        .Grown(0.08f);
}

Figure BoltShape() {
    return Filled({{0.26f, 0.78f},
                   {-0.5f, -0.12f},
                   {-0.06f, -0.12f},
                   {-0.26f, -0.78f},
                   {0.5f, 0.16f},
                   {0.08f, 0.16f}})
        .Grown(0.07f);
}

Figure FlameShape() {
    const Figure tongues = Filled({{0.08f, 0.8f}, {0.54f, -0.06f}, {-0.36f, 0.1f}}) |
                           Filled({{-0.5f, 0.4f}, {-0.05f, 0}, {-0.54f, -0.26f}});
    // Melt rounds the joint between the disc and the tongues, where a plain union would leave
    // sharp creases.
    return Melt(Disc(0.56f).Moved({0, -0.26f}), tongues.Grown(0.03f), 0.06f);
}

// The finger and the thumb are united first, so the blending applies where they meet the palm.
Figure HandShape() {
    return Melt(RoundedRectangle({0.92f, 0.86f}, 0.34f).Moved({0.13f, -0.36f}),
                Stroke({{-0.16f, 0.66f}, {-0.16f, -0.2f}}, 0.32f) |
                    Stroke({{-0.56f, -0.18f}, {-0.2f, -0.56f}}, 0.28f),
                0.05f);
}

Figure Smile() {
    // The arc from 215 to 325 degrees is centred on 270, straight down, so the smile is level.
    return Stroke(ArcOutline(0.36f, 215, 325, 8), 0.08f).Moved({0, -0.08f});
}

Figure Eyes(float radius) {
    // Doll places its button holes at this same {0.32, 0.12}, so the two must move together.
    return Disc(radius).Moved({0.32f, 0.12f}).Mirrored();
}

Figure ShirtShape() {
    return Filled(Symmetric({{0, 0.42f},
                             {0.18f, 0.47f},
                             {0.3f, 0.62f},
                             {0.74f, 0.34f},
                             {0.6f, 0.06f},
                             {0.38f, 0.16f},
                             {0.38f, -0.62f},
                             {0, -0.62f}}))
        .Grown(0.06f);
}

Figure TrousersShape() {
    return Filled(Symmetric(
                      {{0, 0.66f}, {0.42f, 0.66f}, {0.56f, -0.68f}, {0.17f, -0.68f}, {0, 0.08f}}))
        .Grown(0.06f);
}

Image Sticker(const Figure& figure, Colour colour) {
    // Ink in the clear pixels too, or filtering would draw a pale fringe.
    Image image(STICKER_SIZE, STICKER_SIZE, Colour("ink").WithAlpha(0));
    return Stick(image, figure, colour);
}

/// White, for dials to tint and fill.
Image Plain(const Figure& figure) {
    return Image(STICKER_SIZE, STICKER_SIZE).Draw(figure, Colour());
}

Image Glinting(Image image, Vec2 from, Vec2 to) {
    return image.Draw(Stroke({from, to}, 0.11f), Colour().WithAlpha(0.8f));
}

Image Coin() {
    Image coin = Sticker(Disc(0.86f), "gold");
    coin.Draw(Disc(0.6f), Mix("gold", "ember", 0.6f))
        .Draw(StarShape().Scaled(0.58f).Moved({0, 0.02f}), Colour("gold").Lighter(0.55f));
    return Glinting(coin, {-0.6f, 0.42f}, {-0.42f, 0.6f});
}

Image Egg(Colour shell, Colour spots) {
    const Figure dots = Disc(0.17f).Moved({0.2f, 0.28f}) | Disc(0.21f).Moved({-0.3f, -0.2f}) |
                        Disc(0.15f).Moved({0.22f, -0.48f}) | Disc(0.14f).Moved({0.58f, -0.1f});
    // Spots are clipped to the shell. The last one reaches x = 0.72, while the shell there is only
    // about 0.63 wide.
    return Glinting(Sticker(EggShape(), shell).Draw(dots & EggShape(), spots), {-0.32f, 0.32f},
                    {-0.2f, 0.54f});
}

Image Glider() {
    // The bar goes on first, so that the wing and its outline cover the bar's upper end.
    Image glider = Sticker(HangBar(), "cream");
    const Figure stripe = Filled({{0, 0.75f}, {0.3f, -0.3f}, {-0.3f, -0.3f}});
    return Stick(glider, WingShape(), "teal").Draw(stripe & WingShape(), "cream");
}

Image Magnet() {
    Outline bend = ArcOutline(0.48f, 180, 360, 16);
    // The legs are put before and after the arc, since the stroke follows the points in order:
    // down the left, around the bend, up the right.
    bend.insert(bend.begin(), {-0.48f, 1});
    bend.push_back({0.48f, 1});
    // The rectangle cuts the legs off flat at y = 0.75, before the stroke ends. Its sides at 0.72
    // lie just outside the bend's 0.71 and take nothing away.
    const Figure horseshoe = Stroke(bend, 0.46f).Moved({0, -0.1f}) &
                             RoundedRectangle({1.44f, 1.7f}, 0.06f).Moved({0, -0.1f});
    const Figure poles = RoundedRectangle({2, 0.5f}).Moved({0, 0.62f});
    return Sticker(horseshoe, "lava").Draw(horseshoe & poles, "cream");
}

Image Wheel() {
    Image wheel = Sticker(Disc(0.86f), "cream");
    // A sixth of the circle. The triangle's far side is 0.866 from the centre, beyond the disc's
    // 0.7, so the disc alone shapes the rim.
    const Figure slice = Filled({{0, 0}, {1, 0}, {0.5f, 0.866f}}) & Disc(0.7f);
    float angle = 0;
    for (const char* colour : {"lava", "gold", "grass", "teal", "plum", "ember"}) {
        // The angle grows before it is used, from 60 to 360, so the six slices close the circle.
        // The hub is stuck on last and hides the point where they meet.
        wheel.Draw(slice.Turned(angle += 60), colour);
    }
    return Stick(wheel, Disc(0.12f), "cream");
}

Image Doll() {
    return Sticker(Disc(0.84f), "sand")
        .Draw(Disc(0.13f).Moved({0.54f, -0.2f}).Mirrored(), "rose")
        .Draw(Eyes(0.19f) | Smile(), "ink")
        .Draw(Disc(0.035f).Moved({0.07f, 0.07f}).Radial(4).Moved({0.32f, 0.12f}).Mirrored(),
              "cream");
}

Image Trophy() {
    // The handles are whole rings. The cup, stuck on afterwards, hides their inner parts.
    Image trophy = Sticker(Disc(0.27f).Edge(0.12f).Moved({0.52f, 0.36f}).Mirrored(), "gold");
    // The thick stroke gives the cup a round bottom at y = -0.22, and the rectangle cuts its top
    // flat at 0.76.
    const Figure cup = Stroke({{0, 1}, {0, 0.28f}}, 1) & RoundedRectangle({2, 1.52f});
    Stick(trophy, cup | Stroke({{0, 0}, {0, -0.55f}}, 0.22f), "gold");
    Stick(trophy, RoundedRectangle({0.84f, 0.24f}, 0.06f).Moved({0, -0.7f}), "clay");
    return Glinting(trophy, {-0.27f, 0.25f}, {-0.29f, 0.56f});
}

/// Sunbeams that fade outwards, to turn behind a reward.
Image Rays() {
    return Image(512, 512).Paint([](Vec2 p) {
        // The sine is positive twelve times in a turn, which makes twelve beams. The count has to
        // be whole, or a seam would show on the left where atan2 jumps from pi to -pi. The ramp
        // from -0.12 to 0.12 softens the beams' sides.
        const float beam = SmoothRamp(-0.12f, 0.12f, std::sin(12 * std::atan2(p.y, p.x)));
        return Colour().WithAlpha(beam * SmoothRamp(0.98f, 0.15f, glm::length(p)));
    });
}

void AddStickers(Cookbook& book) {
    book.Add("Images/Icons/Coin", Coin);
    book.Add("Images/Icons/Egg0", [] { return Egg("cream", "teal"); });
    book.Add("Images/Icons/Egg1", [] { return Egg("plum", "sky"); });
    book.Add("Images/Icons/Egg2", [] { return Egg("gold", "lava"); });
    book.Add("Images/Icons/Glider", Glider);
    book.Add("Images/Icons/Magnet", Magnet);
    book.Add("Images/Icons/Wheel", Wheel);
    book.Add("Images/Icons/Doll", Doll);
    // The same picture as the Doll icon, under a second key.
    book.Add("Common/NotificationIcons/kerfubrasken_xpromo", Doll);
    book.Add("Images/Icons/Trophy", Trophy);
    book.Add("Images/Icons/Shield", [] {
        return Sticker(ShieldShape(), "sky").Draw(ShieldShape().Grown(-0.22f), "ocean");
    });
    book.Add("Images/Icons/Flame", [] {
        return Sticker(FlameShape(), "lava")
            .Draw(FlameShape().Scaled(0.55f).Moved({0, -0.24f}), "gold");
    });
    book.Add("Images/Icons/Stamina", [] { return Sticker(BoltShape(), "grass"); });
    book.Add("Images/Icons/Star", [] { return Sticker(StarShape(), "gold"); });
    book.Add("Images/Icons/Shirt", [] { return Sticker(ShirtShape(), "rose"); });
    book.Add("Images/Icons/Hand", [] { return Sticker(HandShape(), "white"); });
    book.Add("Images/Icons/Rays", Rays);
    book.Add("Images/Icons/Disc", [] { return Plain(Disc(0.98f)); });
    book.Add("Images/Icons/Ring", [] { return Plain(Disc(0.85f).Edge(0.26f)); });
}

void AddSilhouettes(Cookbook& book) {
    const std::pair<std::string, Figure> silhouettes[] = {
        {"Egg", EggShape()},       {"Glider", WingShape() | HangBar()},
        {"Shield", ShieldShape()}, {"Bolt", BoltShape()},
        {"Flame", FlameShape()},   {"Star", StarShape()},
        {"Hand", HandShape()},     {"Head", Disc(0.78f) - Eyes(0.16f) - Smile()},
        {"Body", ShirtShape()},    {"Legs", TrousersShape()},
    };
    for (const auto& silhouette : silhouettes) {
        // The recipe holds its own copy of the figure, since the array is gone once this function
        // returns.
        book.Add("Images/Silhouettes/" + silhouette.first, [figure = silhouette.second] {
            return DistanceField(figure, FIELD_SIZE, FIELD_SIZE);
        });
    }
}

const Chapter CHAPTER([](Cookbook& book) {
    AddStickers(book);
    AddSilhouettes(book);
});

}  // namespace
}  // namespace kerfu::content
