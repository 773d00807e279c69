/*
 * Spreads one seed over a table of 55 numbers and draws samples by subtracting table entries from
 * each other. Each draw overwrites the entry it came from, so a sample depends on how many were
 * taken before it. The ranged and floating-point draws take exactly one sample through Next.
 */
#include "world/grammar/seeded_random.h"

#include <cstdlib>
#include <limits>

#include "engine/math/random.h"

namespace kerfu {
namespace {

constexpr int32_t MODULUS = std::numeric_limits<int32_t>::max();
constexpr int32_t SEED_CONSTANT = 161803398;

// Most seeds overflow while the table is mixed, and the sequence depends on the wrapped values.
int32_t WrappingSubtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t NonNegative(int32_t value) {
    return value < 0 ? value + MODULUS : value;
}

}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
    // The lowest integer has no positive counterpart, so it is mapped by hand. Other seeds lose
    // their sign: 5 and -5 give the same sequence.
    const int32_t magnitude =
        seed == std::numeric_limits<int32_t>::min() ? MODULUS : std::abs(seed);
    int32_t previous = SEED_CONSTANT - magnitude;
    state[LAG] = previous;
    int32_t value = 1;
    for (int i = 1; i < LAG; ++i) {
        // 21 and 55 share no factor, so the steps reach slots 1 to 54 once each. Slot 55 is filled
        // above and slot 0 stays unused.
        const int slot = 21 * i % LAG;
        state[slot] = value;
        value = NonNegative(WrappingSubtract(previous, value));
        previous = state[slot];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= LAG; ++i) {
            state[i] = NonNegative(WrappingSubtract(state[i], state[1 + (i + 30) % LAG]));
        }
    }
}

SeededRandom SeededRandom::Unpredictable() {
    return SeededRandom(Random::Range(0, MODULUS));
}

int32_t SeededRandom::Next() {
    first = first % LAG + 1;
    second = second % LAG + 1;
    const int32_t value = WrappingSubtract(state[first], state[second]);
    // Lowering this one value keeps NextDouble below 1.
    state[first] = NonNegative(value == MODULUS ? value - 1 : value);
    return state[first];
}

int32_t SeededRandom::Next(int32_t min, int64_t maxExclusive) {
    // The 64-bit bound lets a range include the largest int32_t. With min 2, bound 5 and a sample
    // of 0.5 the offset is 1.5, cut to 1, and the result 3.
    const auto offset =
        static_cast<int64_t>(NextDouble() * static_cast<double>(maxExclusive - min));
    return static_cast<int32_t>(min + offset);
}

double SeededRandom::NextDouble() {
    return Next() * (1.0 / MODULUS);
}

}  // namespace kerfu
