// Buttons, panels and rewards: wood and bells, in the music's key.

#include "recipes/sounds/foley.h"

namespace kerfu::content {
namespace {

Sound Sparkle(float seconds) {
    // The count rounds down: 0.8 s gives 17 clinks, not 17.6.
    return Scatter(Clink, static_cast<int>(seconds * 22), seconds, {3500, 6500}).Strike(0.05f, 2);
}

Sound Toggle(const char* first, const char* second) {
    // One Strike shapes both notes as a single gesture; the crackle joins after it and keeps its
    // own shape.
    return Arpeggio(Marimba, {first, second}, 0.05f).Strike(0.001f, 4).Add(Crackle(2400), 0.8f);
}

Sound Shutter() {
    return Crackle(3200)
        .Add(Thump(220, 0.05f), 0.5f)
        .Add(Crackle(1900), 1, 0.07f)
        .Add(Clink(5200), 0.15f, 0.07f);
}

Sound Refusal() {
    // The saw is 6 percent sharp of the square, so at 175 Hz the two sit 10.5 Hz apart and grate.
    // The second, lower buzz starts at 0.13 s, 30 ms past the first one's 0.1 s.
    const auto buzz = [](float hertz, float seconds) {
        return Tone(Wave::Square, seconds, hertz)
            .Add(Tone(Wave::Saw, seconds, hertz * 1.06f), 0.6f)
            .LowPass(900)
            .Fade(0.005f, 0.04f);
    };
    return buzz(175, 0.1f).Add(buzz(139, 0.2f), 1, 0.13f);
}

Sound Coin(int variant) {
    // One pair of notes per variant. at() throws for a variant past the last, so the count given
    // to AddVariants for Coin must not exceed the number of pairs.
    constexpr std::array NOTES{std::pair{"C6", "F6"}, std::pair{"D6", "A6"}, std::pair{"F6", "C7"}};
    const auto [first, second] = NOTES.at(variant);
    return Arpeggio(Bell, {first, second}, 0.055f)
        .Add(Clink(4200 + 300.0f * variant), 0.3f)
        .Strike(0.001f, 2);
}

Sound CoinsSpent() {
    return Scatter(Clink, 12, 0.4f, {2200, 4200}, 5)
        .Add(Thump(130, 0.12f), 0.9f)
        .Add(Arpeggio(Bell, {"A6", "F6"}, 0.09f), 0.9f, 0.3f);
}

// The brass enters at 0.21 s, together with the fourth bell note (3 * 0.07), and the sparkle
// follows at 0.3 s. Reverb is last, so all the layers share one room.
Sound MediumAward() {
    return Arpeggio(Bell, {"F5", "A5", "C6", "F6", "A6", "C7"}, 0.07f)
        .Add(Brass(Hertz(NoteNumber("F4")), 0.5f).Add(Brass(Hertz(NoteNumber("C5")), 0.5f)), 0.4f,
             0.21f)
        .Add(Sparkle(0.8f), 0.3f, 0.3f)
        .Reverb(0.25f, 0.9f);
}

// The saw climbs to 349 Hz, which is F4, so that it settles in tune with the F and C bells above
// it.
Sound ShieldUp() {
    return Tone(Wave::Saw, 0.7f, Vibrato(Slide(110, 349, 0.3f), 0.02f, 14))
        .LowPass(Slide(300, 2600, 0.4f), 4)
        .Fade(0.02f, 0.45f)
        .Add(Arpeggio(Bell, {"F5", "C6", "F6"}, 0.08f), 0.9f, 0.14f)
        .Reverb(0.25f, 0.7f);
}

// ShieldUp turned round: the pitch and filter fall, and the same three bell notes descend, this
// time from the very start.
Sound ShieldDown() {
    return Tone(Wave::Saw, 0.6f, Vibrato(Slide(349, 80, 0.6f), 0.05f, 14))
        .LowPass(Slide(2600, 250, 0.5f), 4)
        .Fade(0.01f, 0.35f)
        .Add(Arpeggio(Bell, {"F6", "C6", "F5"}, 0.08f), 0.6f)
        .Add(Bubble(500), 1.2f);
}

/// A clock whose ticks, and a hum under them, slow down or speed up.
Sound Clockwork(float fromHertz, float toHertz) {
    constexpr float SECONDS = 0.9f;
    const Curve hertz{{0, fromHertz}, {SECONDS, toHertz}};
    Sound sound = Tone(Wave::Triangle, SECONDS, hertz).Fade(0.05f, 0.3f).Gain(0.4f);
    // A tick falls every 40 cycles of the hum: 0.25 s apart at 160 Hz, but 0.057 s at 700 Hz. The
    // step is taken from the pitch at the current tick, so both end pitches must be above zero for
    // the loop to advance.
    for (float t = 0; t < SECONDS; t += 40 / hertz(t)) sound.Add(Woodblock(hertz(t) * 3), 1, t);
    return sound.Reverb(0.2f, 0.5f);
}

Sound Stamina() {
    return Tone(Wave::Square, 0.32f, Vibrato({{0, 260}, {0.3f, 1400}}, 0.08f, 32))
        .LowPass(3000)
        .Fade(0.01f, 0.1f)
        .Gain(0.35f)
        .Add(Scatter(Bubble, 7, 0.25f, {500, 1200}), 0.6f)
        .Add(Arpeggio(Marimba, {"A5", "D6"}, 0.07f), 1, 0.24f);
}

Sound Egg() {
    return Bubble(260)
        .Add(Arpeggio(Kalimba, {"C5", "F5", "A5", "G5", "C6", "F6"}, 0.075f), 0.7f, 0.05f)
        .Add(Sparkle(0.6f), 0.2f, 0.35f)
        .Reverb(0.25f, 0.8f);
}

Sound EggCrack() {
    return Scatter(Crackle, 9, 0.16f, {1500, 4500}, 3)
        .Add(Woodblock(620), 0.7f)
        .Add(Bubble(330), 0.9f, 0.14f);
}

const Chapter CHAPTER([](Cookbook& book) {
    AddSound(book, "Shutter", Shutter);
    AddSound(book, "Forward", [] {
        return Arpeggio(Marimba, {"F5", "C6"}, 0.07f).Add(Bubble(420), 0.5f);
    });
    AddSound(book, "Back", [] {
        return Arpeggio(Marimba, {"C5", "F4"}, 0.07f).Add(Woodblock(500), 0.4f);
    });
    AddSound(book, "Error", Refusal);
    AddSound(book, "Click", [] { return Woodblock(1250).Add(Crackle(3000), 0.4f); });
    // Held for 0 s, Marimba still rings, since its lowest partial lasts 0.4 + seconds / 2.
    AddSound(book, "Select", [] { return Bubble(480).Add(Marimba(880, 0).Strike(), 0.7f, 0.02f); });
    AddSound(book, "WooshIn", [] { return Whoosh(0.3f, {{0, 350}, {0.3f, 2600}}); });
    AddSound(book, "WooshOut", [] { return Whoosh(0.3f, {{0, 2200}, {0.3f, 250}}, 1); });
    // Both toggles start on A5; only the second note, D6 or the D an octave below, tells on from
    // off.
    AddSound(book, "ToggleOn", [] { return Toggle("A5", "D6"); });
    AddSound(book, "ToggleOff", [] { return Toggle("A5", "D5"); });
    AddSound(book, "WheelTick", [] { return Crackle(1900).Add(Woodblock(820), 0.6f); });
    AddSound(book, "EggCrack", EggCrack);
    AddSound(book, "Drip",
             [] { return Tone(Wave::Sine, 0.14f, Slide(900, 2100, 0.09f)).Strike(); });
    // Two quick chirps, falling: the cave's bat, when it is poked.
    AddSound(book, "BatSqueak", [] {
        // Each chirp falls to 62 percent of its pitch, so 5200 Hz ends at 3224 Hz.
        const auto chirp = [](float hertz) {
            return Tone(Wave::Sine, 0.06f, Slide(hertz, hertz * 0.62f, 0.05f)).Strike(0.003f, 4);
        };
        return chirp(5200).Add(chirp(4600), 0.7f, 0.09f).Reverb(0.25f, 0.5f);
    });

    AddVariants(book, "Coin", 3, Coin);
    AddSound(book, "CoinsSpent", CoinsSpent);
    AddSound(book, "AwardSmall", [] {
        return Arpeggio(Bell, {"A5", "C6", "F6"}, 0.06f).Add(Sparkle(0.3f), 0.2f, 0.1f);
    });
    AddSound(book, "AwardMedium", MediumAward);
    AddSound(book, "ShieldOn", ShieldUp);
    AddSound(book, "ShieldOff", ShieldDown);
    AddSound(book, "TimeOn", [] { return Clockwork(700, 160); });
    AddSound(book, "TimeOff", [] { return Clockwork(160, 700); });
    AddSound(book, "Stamina", Stamina);
    AddSound(book, "Egg", Egg);
    AddSound(book, "GliderPickup", [] {
        return Arpeggio(Flute, {"F5", "A5", "C6", "F6"}, 0.07f)
            .Add(Whoosh(0.6f, {{0, 500}, {0.6f, 3500}}), 0.7f)
            .Reverb(0.3f, 0.8f);
    });
    // The brass waits until 0.18 s so that the second clink, at 0.11 s, is heard first.
    AddSound(book, "MissilePickup", [] {
        return Clink(700)
            .Add(Thump(140, 0.1f))
            .Add(Clink(950), 1, 0.11f)
            .Add(Arpeggio(Brass, {"D4", "A4", "D5"}, 0.09f), 0.9f, 0.18f);
    });
});

}  // namespace
}  // namespace kerfu::content
