#pragma once

#include <array>
#include <cstdint>

namespace kerfu {

/// Knuth's subtractive generator. A replay rebuilds its track from the seed alone, so the exact
/// sequence must never change.
class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);

    /// A generator whose seed comes from the engine's shared randomness.
    static SeededRandom Unpredictable();

    /// In 0 to 2147483646.
    int32_t Next();
    /// Consumes one sample, also when the range holds a single value.
    int32_t Next(int32_t min, int64_t maxExclusive);
    /// In [0, 1).
    double NextDouble();
    float NextFloat() { return static_cast<float>(NextDouble()); }

private:
    static constexpr int LAG = 55;

    std::array<int32_t, LAG + 1> state{};
    int first = 0;
    int second = 21;
};

}  // namespace kerfu
