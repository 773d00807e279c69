#pragma once

#include <vector>

#include "library/numbers.h"

namespace kerfu::content {

constexpr int SAMPLE_RATE = 44100;

enum class Wave { Sine, Triangle, Square, Saw };

/// One channel of sound, full scale at 1. Curves are read in seconds from the start, and edits
/// chain as a mesh's do.
class Sound {
public:
    /// Silence.
    explicit Sound(float seconds = 0);

    Sound Copy() const { return *this; }
    float Seconds() const { return static_cast<float>(samples.size()) / SAMPLE_RATE; }
    float Peak() const;

    /// Mixes another sound in from a time on, growing to hold it.
    Sound& Add(const Sound& other, float gain = 1, float at = 0);
    Sound& Gain(const Curve& gain);
    /// A struck envelope: up in `attack` seconds, then dying away to nothing at the end.
    /// The higher `sharpness`, the sooner most of it is gone.
    Sound& Strike(float attack = 0.002f, float sharpness = 5);
    Sound& Fade(float inSeconds, float outSeconds);

    Sound& LowPass(const Curve& hertz, float resonance = 0.7f);
    Sound& HighPass(const Curve& hertz, float resonance = 0.7f);
    Sound& BandPass(const Curve& hertz, float resonance = 2);
    /// Soft clipping, which thickens; an amount of 1 is mild and 5 is harsh.
    Sound& Drive(float amount);
    /// Adds a room that rings for `seconds`. Two values of `room` make a stereo pair.
    Sound& Reverb(float wet, float seconds, int room = 0);

    /// Scales to a peak, leaving headroom for the mix.
    Sound& Normalise(float peak = 0.8f);
    /// Makes a steady noise loop by fading its last `overlap` seconds into its start.
    Sound& Loop(float overlap);
    /// Makes a pattern loop by mixing whatever rings on after `seconds` into its start.
    Sound& Wrap(float seconds);

    std::vector<float> samples;
};

struct Stereo {
    Sound left, right;
};

Sound Tone(Wave wave, float seconds, const Curve& hertz);
/// White noise.
Sound Hiss(float seconds, int seed = 0);
/// A pitch that slides from one value towards another, most of the way in `seconds`.
Curve Slide(float from, float to, float seconds);

}  // namespace kerfu::content
