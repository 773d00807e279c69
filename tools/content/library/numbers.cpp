/*
 * Derives repeatable random numbers and noise from integer mixing, and evaluates curves. `Hash`
 * and `Noise` depend on their arguments alone, while `Random` carries a state, so its results
 * follow the order of the draws. The random values all pass through `Scramble` and `ToUnit`.
 */
#include "library/numbers.h"

#include <cmath>
#include <vector>

namespace kerfu::content {
namespace {

uint32_t Scramble(uint32_t x) {
    x = (x ^ (x >> 16)) * 0x7feb352du;
    x = (x ^ (x >> 15)) * 0x846ca68bu;
    return x ^ (x >> 16);
}

float ToUnit(uint32_t bits) {
    // 24 bits are as many as a float holds exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float HashCell(glm::ivec3 cell, int seed) {
    uint32_t bits = static_cast<uint32_t>(seed) + 0x9e3779b9u;
    // Scrambling between the axes makes their order count; {1, 0, 0} and {0, 1, 0} do not simply
    // add up to the same.
    for (int axis = 0; axis < 3; ++axis) bits = Scramble(bits) + static_cast<uint32_t>(cell[axis]);
    return ToUnit(Scramble(bits)) * 2 - 1;
}

float ValueNoise(Vec3 point, int seed) {
    const glm::ivec3 cell(glm::floor(point));
    const Vec3 t = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto alongX = [&](int y, int z) {
        return Lerp(HashCell(cell + glm::ivec3(0, y, z), seed),
                    HashCell(cell + glm::ivec3(1, y, z), seed), t.x);
    };
    return Lerp(Lerp(alongX(0, 0), alongX(1, 0), t.y), Lerp(alongX(0, 1), alongX(1, 1), t.y), t.z);
}

}  // namespace

Vec2 Polar(float degrees, float radius) {
    return Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * radius;
}

float Random::Range(float from, float to) {
    state += 0x632be5abu;
    return Lerp(from, to, ToUnit(Scramble(state)));
}

int Random::Index(int count) {
    return static_cast<int>(Range(0, static_cast<float>(count))) % count;
}

Vec3 Random::Direction() {
    const float y = Range(-1, 1);
    // An even spread of y with an even turn covers the sphere evenly; y = 0.6 leaves a circle of
    // radius 0.8.
    const Vec2 around = Polar(Range(0, 360), std::sqrt(1 - y * y));
    return {around.x, y, around.y};
}

float Hash(Vec3 point, int seed) {
    // The odd offset keeps round coordinates, which models are full of, away from cell borders.
    return HashCell(glm::ivec3(glm::floor(point * 1000.0f + 0.377f)), seed);
}

float Noise(Vec3 point, int seed, int octaves) {
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // `weight` sets both strength and size: the second octave counts half and its features are
        // half as wide.
        sum += weight * ValueNoise(point / weight, seed + octave * 101);
        total += weight;
        weight /= 2;
    }
    return sum / total;
}

Curve::Curve(float constant) : function([constant](float) { return constant; }) {}

Curve::Curve(std::initializer_list<Vec2> points)
    : function([points = std::vector(points)](float x) {
          if (x <= points.front().x) return points.front().y;
          for (size_t i = 1; i < points.size(); ++i) {
              const Vec2 from = points[i - 1], to = points[i];
              // Points must come in order of x. {0, 0} and {2, 10} give 2.5 at x = 0.5. Two inner
              // points at one x make a jump, as the loop passes over the empty span between them.
              if (x < to.x) return Lerp(from.y, to.y, Ramp(from.x, to.x, x));
          }
          return points.back().y;
      }) {}

}  // namespace kerfu::content
