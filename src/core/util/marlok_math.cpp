/*
 * Maps numbers between ranges and builds a camera shake from layers of Perlin noise, which a
 * second noise swells and damps.
 */
#include "core/util/marlok_math.h"

namespace kerfu {
namespace {

const Vec2 NOISE_BIAS(0.0352f, 0.0345f);

/// Where in the noise a frequency has got to. The rate has no value at a frequency of 1.
float NoisePosition(float time, float frequency) {
    // The rate is 1 / (1 - frequency): 0.5 doubles the time and 0.9 makes it ten times as fast.
    // Above 1 the position runs backwards.
    return frequency == 1 ? 0 : time / (1 - frequency);
}

}  // namespace

float MarlokMath::NormalizeRangeValues(float value, float minInput, float maxInput, float minOutput,
                                       float maxOutput) {
    if (minInput == maxInput) return minOutput;
    return (value - minInput) * (maxOutput - minOutput) / (maxInput - minInput) + minOutput;
}

Vec2 MarlokMath::NoiseGen::Shake2D(float amplitude, float frequency, int octaves, float persistance,
                                   float lacunarity, float burstFrequency, int burstContrast,
                                   float time) {
    const float burstPosition = NoisePosition(time, burstFrequency);
    const float burst =
        std::pow(PerlinNoise(burstPosition, burstPosition), static_cast<float>(burstContrast));
    Vec2 offset;
    float weight = 1;
    float weightSum = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const float position = NoisePosition(time, frequency) / 10;
        const Vec2 noise(PerlinNoise(position, 0.5f), PerlinNoise(0.5f, position));
        // Spreads the noise to both sides of zero. With the bias, an x noise of 0.4648 becomes 0.5
        // and gives no offset.
        offset += ((noise + NOISE_BIAS) * 2.0f - 1.0f) * weight;
        weightSum += weight;
        weight *= persistance;
        frequency *= lacunarity;
    }
    // Dividing by the weights, say 1 + 0.5 for two octaves, keeps the strength from growing with
    // the octaves. No octaves give no shake.
    return weightSum == 0 ? Vec2() : offset * burst / weightSum * amplitude;
}

}  // namespace kerfu
