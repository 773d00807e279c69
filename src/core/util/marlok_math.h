#pragma once

#include "engine/math/vector.h"

namespace kerfu {

class MarlokMath {
public:
    /// Maps one range onto another, without clamping. An empty input range gives `minOutput`.
    static float NormalizeRangeValues(float value, float minInput, float maxInput, float minOutput,
                                      float maxOutput);

    class NoiseGen {
    public:
        /// A camera shake: layered noise that comes in bursts.
        static Vec2 Shake2D(float amplitude, float frequency, int octaves, float persistance,
                            float lacunarity, float burstFrequency, int burstContrast, float time);
    };
};

}  // namespace kerfu
