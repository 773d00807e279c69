// Things hitting, breaking, splashing and blowing up.

#include "recipes/sounds/foley.h"

namespace kerfu::content {
namespace {

Sound Crash(int variant) {
    // Only the thump is driven; the hiss and crackles join after Drive, so it doesn't distort
    // them. The variant shifts the pitch, to 62, 71 or 80 Hz, and reseeds the noise.
    return Thump(62 + 9.0f * variant, 0.45f, variant)
        .Drive(2.5f)
        .Add(Hiss(0.25f, variant).BandPass(Slide(2500, 600, 0.2f), 0.8f).Strike(), 1.6f)
        .Add(Scatter(Crackle, 26, 0.65f, {500, 2600}, variant).Strike(0.01f, 2.5f), 0.9f, 0.03f);
}

Sound DustPuff(int variant) {
    return Thump(85 + 14.0f * variant, 0.17f, variant)
        .Add(Hiss(0.24f, variant).BandPass(Slide(1900, 700, 0.2f), 0.9f).Strike(0.012f), 0.9f)
        .Add(Scatter(Crackle, 4, 0.16f, {1500, 3500}, variant), 0.12f);
}

Sound Boing(int variant) {
    const float hertz = 150 + 24.0f * variant;
    // The pitch starts at 0.8 of `hertz` (1.7 - 0.9) and climbs towards 1.7 of it, so variant 0
    // goes from 120 to about 255 Hz. A 17 Hz wobble rides on top and has shrunk to about an eighth
    // of its strength by the end at 0.42 s.
    const auto spring = [=](float t) {
        return hertz *
               (1.7f - 0.9f * std::exp(-t * 14) + 0.3f * std::exp(-t * 5) * std::sin(TAU * 17 * t));
    };
    return Tone(Wave::Saw, 0.42f, spring)
        .LowPass(Slide(1900, 450, 0.3f), 3)
        .Strike(0.004f, 3.5f)
        .Gain(0.7f)
        .Add(Thump(80, 0.14f, variant), 0.9f);
}

Sound Explosion(int variant) {
    // The sine is added before Drive, so rumble and boom distort together as one body; the
    // crackles come after it and stay distinct. Reverb is last and covers every layer.
    return Rumble(1.9f, Slide(1500, 130, 0.7f), variant)
        .Add(Tone(Wave::Sine, 0.9f, Slide(110, 38, 0.3f)).Strike(), 0.8f)
        .Drive(2.2f)
        .Strike(0.004f, 3.5f)
        .Add(Scatter(Crackle, 24, 1.2f, {300, 1300}, variant).Strike(0.1f, 2), 0.25f, 0.15f)
        .Reverb(0.3f, 1);
}

// Explosions 5 and 6 lie outside the variants 0 to 2 registered below, so their noise seeds differ
// from those of the single explosions.
Sound Eruption() {
    return Rumble(3.6f, {{0, 90}, {0.5f, 700}, {3.6f, 110}}, 4)
        .Drive(2)
        .Fade(0.4f, 2.6f)
        .Add(Explosion(5), 1.1f, 0.35f)
        .Add(Explosion(6), 0.5f, 1.1f);
}

Sound TreeHit(int variant) {
    return Woodblock(210 + 35.0f * variant)
        .Add(Thump(110, 0.2f, variant), 0.8f)
        .Add(Scatter(Crackle, 15, 0.24f, {900, 3200}, variant).Strike(0.002f, 1.5f), 2.2f)
        .Add(Whoosh(0.45f, 4500.0f, variant), 0.3f, 0.05f);
}

Sound Rustle(int variant) {
    // The 60 crackles of 25 ms start about 5 ms apart, so some five overlap at once and blend into
    // a steady rustle.
    return Scatter(Crackle, 60, 0.3f, {2500, 7000}, variant)
        .Add(Whoosh(0.3f, Slide(4500, 2200, 0.3f), variant), 0.9f)
        .Strike(0.02f, 2.5f);
}

Sound Splash(int variant) {
    return Hiss(0.75f, variant)
        .BandPass({{0, 700}, {0.07f, 2800}, {0.7f, 1500}}, 0.8f)
        .Strike(0.015f, 4)
        .Add(Bubble(130 + 25.0f * variant), 0.55f)
        .Add(Scatter(Bubble, 18, 0.65f, {450, 1700}, variant).Strike(0.05f, 2), 0.32f, 0.08f);
}

Sound Sizzle() {
    // Hiss and crackles share one Strike; the bubble and whoosh follow it and keep their own
    // shapes.
    return Hiss(1.4f)
        .HighPass(3500)
        .LowPass(9000)
        .Gain(0.6f)
        .Add(Scatter(Crackle, 90, 1.4f, {1500, 6000}), 0.6f)
        .Strike(0.04f, 2.5f)
        .Add(Bubble(95), 0.7f)
        .Add(Whoosh(0.5f, Slide(250, 900, 0.4f)), 0.7f);
}

Sound MissileLaunch() {
    return Rumble(1.1f, Slide(500, 3500, 0.7f))
        .Drive(2)
        .Add(Tone(Wave::Triangle, 1.1f, {{0, 500}, {1.1f, 1900}}), 0.25f)
        .Strike(0.05f, 2.5f)
        .Add(Thump(70, 0.25f));
}

/// Cloth shaken out, then snapping taut.
Sound GliderOpen() {
    return Whoosh(0.25f, {{0, 400}, {0.25f, 1800}})
        .Gain([](float t) { return 0.6f + 0.4f * std::sin(TAU * 28 * t); })
        .Add(Thump(105, 0.22f).Add(Crackle(1300), 0.9f), 0.9f, 0.17f)
        .Add(Whoosh(0.7f, Slide(1300, 500, 0.6f), 2), 0.4f, 0.15f);
}

// Names come from the strings here, not the functions: Boing with a count of 4 becomes
// Sounds/Bounce0 to Sounds/Bounce3.
const Chapter CHAPTER([](Cookbook& book) {
    AddVariants(book, "Crash", 3, Crash);
    AddVariants(book, "Dust", 4, DustPuff);
    AddVariants(book, "Bounce", 4, Boing);
    AddVariants(book, "Explosion", 3, Explosion);
    AddVariants(book, "Tree", 3, TreeHit);
    AddVariants(book, "Grass", 3, Rustle);
    AddVariants(book, "Splash", 3, Splash);
    AddSound(book, "Eruption", Eruption);
    AddSound(book, "Sizzle", Sizzle);
    AddSound(book, "MissileLaunch", MissileLaunch);
    AddSound(book, "GliderOpen", GliderOpen);
    AddSound(book, "BoulderThud", [] {
        return Thump(70, 0.5f).Drive(2).Add(Scatter(Crackle, 10, 0.3f, {400, 1500}).Strike(), 0.6f);
    });
});

}  // namespace
}  // namespace kerfu::content
