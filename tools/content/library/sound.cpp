/*
 * Builds, shapes and mixes mono sounds as plain vectors of samples. Tone and Hiss make raw
 * material, and the members of Sound then edit it in place and return the same object, so a chain
 * runs from left to right and its order matters. Curves are read with the time in seconds since
 * the first sample, which ToSeconds works out from the sample's index. The filters, echoes and
 * tones carry state from one sample to the next, so they have to run from the front.
 */
#include "library/sound.h"

#include <algorithm>
#include <cmath>

namespace kerfu::content {
namespace {

/// Curves are read only this often (in samples) where reading them is the main cost.
constexpr size_t CONTROL_STEP = 8;

// Rounds to the nearest sample, so 0.002 s gives 88 rather than 88.2. The result is unsigned, so
// `seconds` must not be negative.
size_t ToSamples(float seconds) {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * SAMPLE_RATE));
}

float ToSeconds(size_t sample) {
    return static_cast<float>(sample) / SAMPLE_RATE;
}

/// Rounds off the jump at phase 0, which would otherwise alias into a whistle.
float StepCorrection(float phase, float step) {
    // At phase 0 this gives -1, which lifts the saw from -1 to 0; just below phase 1 the next line
    // gives nearly 1, which lowers it from 1 to 0. Both sides of the jump thus meet in the middle.
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

float Oscillate(Wave wave, float phase, float step) {
    const auto saw = [&](float at) { return 2 * at - 1 - StepCorrection(at, step); };
    switch (wave) {
        case Wave::Sine: return std::sin(TAU * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(glm::fract(phase + 0.25f) - 0.5f);
        // Two saws half a turn apart differ by a constant: at phase 0.25 this is 0.5 - -0.5 = 1,
        // and at 0.75 it is -1. Both jumps get their rounding from the saws.
        case Wave::Square: return saw(glm::fract(phase + 0.5f)) - saw(phase);
        case Wave::Saw: return saw(phase);
    }
    return 0;
}

/// A state-variable filter, which stays stable while it is swept. `blend` weighs its low, band
/// and high outputs.
void Filter(std::vector<float>& samples, const Curve& hertz, float resonance, Vec3 blend) {
    const float damping = 1 / resonance;
    float gain = 0, bandState = 0, lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % CONTROL_STEP == 0) {
            // The clamp holds the cutoff between about 4 Hz and 19845 Hz, well short of half the
            // sample rate, where the tangent shoots off to infinity.
            gain = std::tan(PI * std::clamp(hertz(ToSeconds(i)) / SAMPLE_RATE, 1e-4f, 0.45f));
        }
        const float high =
            (samples[i] - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const float band = gain * high + bandState, low = gain * band + lowState;
        bandState = band + gain * high;
        lowState = low + gain * band;
        // Weighing the band output by the damping keeps its peak at the level of the input,
        // whatever the resonance.
        samples[i] = glm::dot(blend, Vec3(low, band * damping, high));
    }
}

/// Keeps feedback loops out of denormal numbers, which are a hundred times slower.
constexpr float FLOOR = 1e-12f;

/// Adds repeating echoes that grow duller and die away in `seconds`.
void AddEchoes(std::vector<float>& out, const std::vector<float>& in, size_t delay, float seconds) {
    // Chosen so that the trips through the line that fit into `seconds` multiply up to 0.001,
    // which is a drop of 60 dB.
    const float feedback = std::pow(0.001f, ToSeconds(delay) / seconds);
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        // The slot still holds what was written `delay` samples ago, so it has to be read before
        // it is overwritten below.
        float& slot = line[i % delay];
        out[i] += slot;
        dulled = Lerp(slot, dulled, 0.4f);
        slot = in[i] + dulled * feedback + FLOOR;
    }
}

// An all-pass filter: it smears each click into a train of echoes but leaves the balance of
// frequencies as it was.
void Diffuse(std::vector<float>& samples, size_t delay) {
    std::vector<float> line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay], fed = samples[i] + delayed / 2;
        line[i % delay] = fed;
        samples[i] = delayed - fed / 2;
    }
}

}  // namespace

Sound::Sound(float seconds) : samples(ToSamples(seconds)) {}

float Sound::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Sound& Sound::Add(const Sound& other, float gain, float at) {
    const size_t start = ToSamples(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Sound& Sound::Gain(const Curve& gain) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain(ToSeconds(i));
    return *this;
}

// At the default sharpness the exponential still stands at exp(-5), about 0.007, when the sound
// ends. The fade over the last quarter brings it to exactly 0, so there is no click.
Sound& Sound::Strike(float attack, float sharpness) {
    const float length = Seconds();
    return Gain([&](float t) { return std::exp(-sharpness * t / length); })
        .Fade(attack, length / 4);
}

// A fade longer than the sound is cut off, not squeezed: fading in over 2 s on a 1 s sound only
// gets half way up. With 0 seconds the loop doesn't run, so nothing is divided by zero.
Sound& Sound::Fade(float inSeconds, float outSeconds) {
    const size_t in = std::min(ToSamples(inSeconds), samples.size());
    const size_t out = std::min(ToSamples(outSeconds), samples.size());
    for (size_t i = 0; i < in; ++i) samples[i] *= ToSeconds(i) / inSeconds;
    for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= ToSeconds(i) / outSeconds;
    return *this;
}

Sound& Sound::LowPass(const Curve& hertz, float resonance) {
    Filter(samples, hertz, resonance, {1, 0, 0});
    return *this;
}

Sound& Sound::BandPass(const Curve& hertz, float resonance) {
    Filter(samples, hertz, resonance, {0, 1, 0});
    return *this;
}

Sound& Sound::HighPass(const Curve& hertz, float resonance) {
    Filter(samples, hertz, resonance, {0, 0, 1});
    return *this;
}

Sound& Sound::Drive(float amount) {
    // The division keeps full scale at full scale: a sample of 1 stays 1 for any positive amount.
    for (float& sample : samples) sample = std::tanh(sample * amount) / std::tanh(amount);
    return *this;
}

Sound& Sound::Reverb(float wet, float seconds, int room) {
    // The sound grows first, so that the echoes have room to ring on after its end.
    samples.resize(samples.size() + ToSamples(seconds));
    Sound tail(Seconds());
    // The length went through float seconds and back, which can round differently in a long sound.
    // AddEchoes writes one output for each input, so the sizes must match exactly.
    tail.samples.resize(samples.size());
    // Prime lengths, so that the echoes never line up into a pitch.
    for (const int delay : {1123, 1237, 1361, 1481, 1597, 1733}) {
        // Each step of `room` lengthens every delay by 46 samples, about a millisecond, so 1123
        // becomes 1169 in room 1.
        AddEchoes(tail.samples, samples, static_cast<size_t>(delay + room * 46), seconds);
    }
    for (const int delay : {563, 337, 113}) Diffuse(tail.samples, static_cast<size_t>(delay));
    return Add(tail.HighPass(180).Fade(0, seconds / 4), wet / 3);
}

Sound& Sound::Normalise(float peak) {
    return Gain(peak / Peak());
}

Sound& Sound::Loop(float overlap) {
    const float length = Seconds();
    // Square roots keep the loudness of unrelated noise level through the fade.
    Gain([&](float t) { return std::sqrt(Ramp(0, overlap, std::min(t, length - t))); });
    // The faded end now lands on the faded start: 3 s with an overlap of 0.5 s becomes a loop of
    // 2.5 s.
    return Wrap(length - overlap);
}

Sound& Sound::Wrap(float seconds) {
    const size_t length = ToSamples(seconds);
    // The remainder folds a tail longer than the loop round as often as needed. A sound shorter
    // than `seconds` skips this and is padded with silence.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

Sound Tone(Wave wave, float seconds, const Curve& hertz) {
    Sound sound(seconds);
    double phase = 0;
    float step = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        if (i % CONTROL_STEP == 0) step = hertz(ToSeconds(i)) / SAMPLE_RATE;
        sound.samples[i] = Oscillate(wave, static_cast<float>(phase), step);
        // Adding up steps, instead of multiplying time by pitch, keeps the wave unbroken while the
        // pitch slides.
        phase = glm::fract(phase + static_cast<double>(step));
    }
    return sound;
}

Sound Hiss(float seconds, int seed) {
    Sound sound(seconds);
    Random random(seed);
    for (float& sample : sound.samples) sample = random.Range(-1, 1);
    return sound;
}

Curve Slide(float from, float to, float seconds) {
    // After `seconds`, exp(-3) or 5% of the distance is left: a slide from 800 to 200 is then at
    // about 230.
    return [=](float t) { return Lerp(to, from, std::exp(-3 * t / seconds)); };
}

}  // namespace kerfu::content
