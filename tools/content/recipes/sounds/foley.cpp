/*
 * Builds short noises by layering filtered hiss and gliding tones, and files finished sounds in a
 * Cookbook. Scatter takes a one-pitch maker such as Crackle, Bubble or Clink and spreads its
 * grains over time. AddVariants passes numbered makers to AddSound, whose recipe calls the maker,
 * then levels and trims the result.
 */
#include "recipes/sounds/foley.h"

namespace kerfu::content {

Sound Thump(float hertz, float seconds, int seed) {
    return Tone(Wave::Sine, seconds, Slide(hertz * 2.2f, hertz, seconds / 3))
        .Add(Rumble(seconds, Slide(hertz * 14, hertz * 3, seconds / 2), seed), 0.8f)
        .Strike();
}

Sound Whoosh(float seconds, const Curve& hertz, int seed) {
    return Hiss(seconds, seed).BandPass(hertz, 2.2f).Normalise(1).Gain([=](float t) {
        const float swell = std::sin(PI * t / seconds);
        return swell * swell;
    });
}

Sound Rumble(float seconds, const Curve& hertz, int seed) {
    return Hiss(seconds, seed).LowPass(hertz).HighPass(35).Normalise(1);
}

Sound Bubble(float hertz) {
    // Higher bubbles are shorter: 500 Hz lasts 0.03 + 25 / 500 = 0.08 s.
    const float seconds = 0.03f + 25 / hertz;
    return Tone(Wave::Sine, seconds, {{0, hertz}, {seconds, hertz * 1.9f}}).Strike(0.004f, 3);
}

Sound Crackle(float hertz) {
    return Hiss(0.025f, static_cast<int>(hertz)).BandPass(hertz, 2.5f).Strike(0.0005f).Normalise(1);
}

Sound Clink(float hertz) {
    return Ping(hertz, 0.22f)
        .Add(Ping(hertz * 1.51f, 0.16f), 0.6f)
        .Add(Ping(hertz * 2.32f, 0.08f), 0.4f);
}

Sound Scatter(Sound (*grain)(float), int count, float seconds, Vec2 hertzRange, int seed) {
    Random random(seed);
    Sound sound(seconds);
    for (int i = 0; i < count; ++i) {
        const float hertz = random.Range(hertzRange.x, hertzRange.y);
        const float gain = random.Range(0.25f, 1);
        // Each grain starts within its own slot: for 4 grains in 0.16 s, grain 2 starts between
        // 0.08 and 0.12 s.
        sound.Add(grain(hertz), gain,
                  seconds * (static_cast<float>(i) + random.Range(0, 1)) / count);
    }
    return sound;
}

void AddSound(Cookbook& book, const std::string& name, std::function<Sound()> make) {
    book.Add("Sounds/" + name, [=] {
        constexpr float INAUDIBLE = 0.001f;
        // Levelling comes before the trim, so the threshold is measured against a levelled sound.
        // The fade comes after it, so that it shapes the new end.
        Sound sound = make().HighPass(30).Normalise();
        // A silent tail would keep a pooled source busy for nothing.
        while (std::abs(sound.samples.back()) < INAUDIBLE) sound.samples.pop_back();
        return sound.Fade(0.0005f, 0.01f);
    });
}

void AddVariants(Cookbook& book, const std::string& name, int count, Sound (*make)(int)) {
    for (int i = 0; i < count; ++i)
        AddSound(book, name + std::to_string(i), [=] { return make(i); });
}

}  // namespace kerfu::content
