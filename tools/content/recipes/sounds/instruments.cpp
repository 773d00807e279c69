/*
 * Synthesises the instruments and turns note names into pitches. Voices are built from decaying
 * Ping partials, as in the mallets and bells, or from raw waves and hiss shaped by filters.
 * Arpeggio ties the parts together: NoteNumber parses a name, Hertz turns the number into a pitch,
 * and the instrument passed in renders it.
 */
#include "recipes/sounds/instruments.h"

#include <stdexcept>

namespace kerfu::content {
namespace {

/// Two saws a little out of tune, which beat against each other like a section of players.
Sound Section(float seconds, const Curve& hertz, float spread) {
    // With a spread of 0.002, 440 Hz becomes 440.88 and 439.12 Hz, which beat 1.76 times a second.
    return Tone(Wave::Saw, seconds, [&](float t) { return hertz(t) * (1 + spread); })
        .Add(Tone(Wave::Saw, seconds, [&](float t) { return hertz(t) * (1 - spread); }), 0.6f)
        .Gain(0.6f);
}

}  // namespace

Sound Ping(float hertz, float seconds) {
    constexpr float HIGHEST_HEARD = 16000;
    // Partials too high to hear come back as an empty sound, so callers can stack them without
    // checking. Marimba at 1760 Hz loses its top one, as 1760 * 9.2 is 16192.
    return hertz < HIGHEST_HEARD ? Tone(Wave::Sine, seconds, hertz).Strike(0.0015f) : Sound();
}

Curve Vibrato(const Curve& hertz, float depth, float rate) {
    // The curve is copied into the closure, so the result doesn't depend on the caller's argument
    // staying alive.
    return [=](float t) {
        return hertz(t) * (1 + depth * Ramp(0, 0.25f, t) * std::sin(TAU * rate * t));
    };
}

Sound Marimba(float hertz, float seconds) {
    return Ping(hertz, 0.4f + seconds / 2)
        .Add(Ping(hertz * 4, 0.11f), 0.35f)
        .Add(Ping(hertz * 9.2f, 0.03f), 0.12f);
}

Sound Bell(float hertz, float seconds) {
    const float ring = 0.45f + seconds;
    return Ping(hertz, ring)
        .Add(Ping(hertz * 2.005f, ring * 0.7f), 0.3f)
        .Add(Ping(hertz * 2.76f, ring * 0.35f), 0.2f)
        .Add(Ping(hertz * 5.4f, ring * 0.15f), 0.1f);
}

Sound Kalimba(float hertz, float seconds) {
    return Ping(hertz, 0.8f + seconds / 2)
        .Add(Ping(hertz * 2, 0.4f), 0.18f)
        .Add(Ping(hertz * 6.27f, 0.06f), 0.16f);
}

Sound Ukulele(float hertz, float seconds) {
    return Section(seconds + 0.16f, hertz, 0.002f)
        .LowPass(Slide(hertz * 9, hertz * 1.6f, 0.13f))
        .Strike(0.002f, 3.5f);
}

Sound Bass(float hertz, float seconds) {
    // The saw's overtones carry the line on small loudspeakers.
    return Tone(Wave::Saw, seconds, hertz)
        .LowPass(Slide(1400, 380, 0.16f), 1.2f)
        .Gain(0.7f)
        .Add(Tone(Wave::Sine, seconds, hertz), -0.5f)
        .Strike(0.005f, 1.3f);
}

Sound Flute(float hertz, float seconds) {
    const float length = seconds + 0.06f;
    return Tone(Wave::Triangle, length, Vibrato(hertz, 0.006f, 5.2f))
        .LowPass(hertz * 4)
        .Add(Hiss(length).BandPass(hertz * 2, 6), 0.3f)
        .Fade(0.035f, 0.11f);
}

Sound Brass(float hertz, float seconds) {
    return Section(seconds, Vibrato(Slide(hertz * 0.96f, hertz, 0.04f), 0.006f, 5.6f), 0.003f)
        .LowPass({{0, hertz * 1.5f}, {0.045f, hertz * 6}, {0.3f, hertz * 3.5f}}, 1.1f)
        .Fade(0.014f, 0.05f);
}

Sound Strings(float hertz, float seconds) {
    return Section(seconds + 0.45f, hertz, 0.004f).LowPass(1300).Fade(0.35f, 0.6f);
}

Sound Kick() {
    return Tone(Wave::Sine, 0.24f, Slide(190, 50, 0.07f)).Strike(0.001f, 4).Drive(1.6f);
}

Sound Snare() {
    return Hiss(0.17f)
        .BandPass(3200, 0.6f)
        .Strike(0.001f)
        .Add(Tone(Wave::Triangle, 0.1f, Slide(280, 185, 0.04f)).Strike(), 0.6f);
}

Sound Shaker() {
    return Hiss(0.075f, 1).BandPass(7500, 1.2f).Strike(0.01f, 4);
}

Sound Cymbal() {
    // The square waves' fundamentals lie far below the 4500 Hz high-pass, so mainly their clashing
    // overtones are left to sound like metal.
    Sound metal = Hiss(1.5f, 2);
    for (const float hertz : {411.0f, 609.0f, 739.0f, 1045.0f})
        metal.Add(Tone(Wave::Square, 1.5f, hertz), 0.3f);
    return metal.HighPass(4500).LowPass(11000).Strike();
}

Sound Tom(float hertz) {
    return Tone(Wave::Sine, 0.34f, Slide(hertz * 1.6f, hertz, 0.07f))
        .Strike()
        .Add(Ping(hertz * 2.3f, 0.1f), 0.25f)
        .Add(Hiss(0.03f, 3).BandPass(1500, 1).Strike(), 0.6f);
}

Sound Woodblock(float hertz) {
    return Ping(hertz, 0.07f).Add(Ping(hertz * 2.6f, 0.03f), 0.45f);
}

int NoteNumber(std::string_view name) {
    // A letter's place in this string is its semitone above C, and the spaces stand for the black
    // keys: E is 4, F is 5.
    constexpr std::string_view LETTERS = "C D EF G A B";
    const size_t letter = LETTERS.find(name.at(0));
    // A letter in front and a digit at the back mean at least two characters, so name[1] below is
    // in range. An empty name throws from at(0).
    if (letter == std::string_view::npos || !std::isdigit(name.back())) {
        throw std::runtime_error("\"" + std::string(name) + "\" is not a note");
    }
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // Bb3 gives 12 * (3 + 1) + 11 - 1 = 58.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(letter) + accidental;
}

float Hertz(int noteNumber) {
    return 440 * std::exp2(static_cast<float>(noteNumber - 69) / 12);
}

Sound Arpeggio(Instrument instrument, std::initializer_list<const char*> notes, float gap) {
    Sound sound;
    float at = 0;
    for (const char* note : notes) {
        // The gap is also the held time, and an instrument that rings on overlaps the next note.
        sound.Add(instrument(Hertz(NoteNumber(note)), gap), 1, at);
        at += gap;
    }
    return sound;
}

}  // namespace kerfu::content
