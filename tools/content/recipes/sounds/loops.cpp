// Sounds that go on for as long as their cause does.

#include "recipes/sounds/foley.h"

namespace kerfu::content {
namespace {

constexpr float LENGTH = 4;
constexpr float OVERLAP = 0.5f;
/// Noise is made this long, and its end folded into its start.
constexpr float RAW = LENGTH + OVERLAP;

/// Swings between two values a whole number of times in a loop.
Curve Sway(float low, float high, int times) {
    return
        [=](float t) { return Lerp(low, high, 0.5f + 0.5f * std::sin(TAU * times * t / LENGTH)); };
}

Sound Gust(const Curve& hertz, float resonance, int seed) {
    return Hiss(RAW, seed).BandPass(hertz, resonance).Normalise(1);
}

/// The loop's length of a steady hum, taken from after its filters have settled. It joins up when
/// the hum repeats in that time, which a crossfade would spoil by cancelling it.
Sound Settled(Sound hum) {
    hum.samples.erase(hum.samples.begin(), hum.samples.end() - Sound(LENGTH).samples.size());
    return hum;
}

Sound Wind() {
    return Rumble(RAW, 420.0f)
        .Add(Gust(Sway(650, 1000, 1), 1.5f, 1), 0.6f)
        .Add(Gust(Sway(1500, 1900, 3), 9, 2), 0.16f)
        .LowPass(3500)
        .Loop(OVERLAP);
}

Sound Lava() {
    return Rumble(RAW, 170.0f)
        .Drive(1.5f)
        .Add(Gust(Sway(350, 520, 2), 1, 1), 0.3f)
        .Loop(OVERLAP)
        .Add(Scatter(Bubble, 22, LENGTH, {80, 240}), 0.55f)
        .Add(Scatter(Crackle, 45, LENGTH, {900, 3500}), 0.2f);
}

Sound Water() {
    return Gust(Sway(1100, 1500, 3), 0.6f, 1)
        .LowPass(5000)
        .Loop(OVERLAP)
        .Add(Scatter(Bubble, 150, LENGTH, {350, 1500}), 0.35f);
}

Sound Tornado() {
    return Rumble(RAW, 260.0f)
        .Add(Gust(Sway(320, 780, 5), 9, 1), 0.9f)
        .Add(Gust(Sway(1300, 700, 3), 12, 2), 0.5f)
        .Loop(OVERLAP);
}

Sound Whirlpool() {
    return Gust(Sway(280, 800, 4), 2.5f, 1)
        .Add(Rumble(RAW, 200.0f), 0.6f)
        .Loop(OVERLAP)
        .Add(Scatter(Bubble, 70, LENGTH, {130, 520}), 0.45f);
}

Sound Magnet() {
    return Settled(Tone(Wave::Saw, RAW, 87.5f)
                       .Add(Tone(Wave::Saw, RAW, 131.25f), 0.6f)
                       .LowPass(Sway(300, 1100, 16), 4)
                       .Add(Tone(Wave::Sine, RAW, Sway(692, 708, 24)), 0.15f));
}

/// The little birds that circle a dazed head.
Sound Stars() {
    Sound birds;
    for (int i = 0; i < 16; ++i) {
        const float hertz = 2300 + 260.0f * (i * 2 % 3), at = 0.5f * (i / 2) + 0.13f * (i % 2);
        birds.Add(Tone(Wave::Sine, 0.1f, {{0, hertz}, {0.04f, hertz * 1.45f}, {0.1f, hertz * 1.1f}})
                      .Fade(0.015f, 0.05f),
                  1, at);
    }
    return birds.Add(Scatter(Clink, 14, LENGTH, {2500, 4000}), 0.15f).Reverb(0.2f, 0.6f);
}

Sound Sail() {
    const auto flutter = [](float t) {
        return 0.65f + 0.35f * std::sin(TAU * 15 * t + 4 * Noise({t * 3, 0, 0}));
    };
    return Gust(Sway(420, 560, 2), 1, 1)
        .Gain(flutter)
        .Add(Gust(Sway(1200, 1500, 1), 5, 2), 0.25f)
        .Loop(OVERLAP);
}

Sound Propeller() {
    return Settled(Tone(Wave::Saw, RAW, Sway(86, 90, 3))
                       .Add(Tone(Wave::Square, RAW, 44.0f), 0.5f)
                       .LowPass(1100, 1.5f)
                       .Gain(Sway(0.5f, 1, 88)))
        .Add(Gust(900.0f, 1, 1).Loop(OVERLAP), 0.3f);
}

Sound Rocket() {
    return Rumble(RAW, 650.0f)
        .Drive(2.5f)
        .Add(Gust(2600.0f, 7, 1), 0.25f)
        .Loop(OVERLAP)
        .Add(Scatter(Crackle, 160, LENGTH, {500, 1800}), 0.3f);
}

Sound Flap() {
    Sound wings = Gust(800.0f, 1, 9).Loop(OVERLAP).Gain(0.15f);
    for (int beat = 0; beat < 7; ++beat) {
        wings.Add(
            Whoosh(0.34f, Slide(900, 200, 0.25f), beat).Add(Thump(70, 0.15f, beat), 0.3f, 0.15f), 1,
            LENGTH * beat / 7);
    }
    return wings;
}

Sound Torch() {
    return Rumble(RAW, Sway(260, 420, 5))
        .Gain(0.45f)
        .Loop(OVERLAP)
        .Add(Scatter(Crackle, 19, LENGTH, {1200, 4500}), 0.8f)
        .Add(Scatter(Crackle, 47, LENGTH, {2500, 6000}, 1), 0.2f);
}

/// Longer than the others, or its few drips would be heard to repeat.
Sound Cave() {
    constexpr float SECONDS = 16;
    return Rumble(SECONDS + OVERLAP, 160.0f)
        .Gain(0.4f)
        .Loop(OVERLAP)
        .Add(Scatter(Bubble, 9, SECONDS, {800, 1700}, 2).Reverb(1, 2.2f), 0.7f)
        .Wrap(SECONDS)
        .Normalise();
}

const Chapter CHAPTER([](Cookbook& book) {
    const std::pair<std::string, Sound (*)()> loops[] = {
        {"Wind", Wind},           {"Lava", Lava},     {"Water", Water}, {"Tornado", Tornado},
        {"Whirlpool", Whirlpool}, {"Magnet", Magnet}, {"Stars", Stars}, {"Sail", Sail},
        {"Propeller", Propeller}, {"Rocket", Rocket}, {"Flap", Flap},   {"Torch", Torch}};
    for (const auto& loop : loops) {
        book.Add("Sounds/Loops/" + loop.first,
                 [loop] { return loop.second().Wrap(LENGTH).Normalise(); });
    }
    book.Add("Sounds/Loops/Cave", Cave);
});

}  // namespace
}  // namespace kerfu::content
