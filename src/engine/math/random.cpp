/*
 * Draws every random value here from one 64-bit generator, seeded from the system on first use.
 * The shapes and rotations all start from a point inside a ball.
 */
#include "engine/math/random.h"

#include <random>

namespace kerfu {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

template <glm::length_t N>
glm::vec<N, float> InsideUnitBall() {
    glm::vec<N, float> point;
    do {
        // Points outside the ball are drawn again, which keeps the spread even; points too near
        // the centre are as well, so that callers can normalize the result.
        for (int i = 0; i < N; ++i) point[i] = Random::Range(-1.0f, 1.0f);
    } while (LengthSquared(point) > 1 || LengthSquared(point) < 1e-8f);
    return point;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

float Random::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(Generator()() >> 40) * 0x1p-24f;
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Counted in 64 bits, as the distance from INT_MIN to INT_MAX overflows an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Generator()() % count));
}

Vec2 Random::InsideUnitCircle() {
    return InsideUnitBall<2>();
}

Vec3 Random::InsideUnitSphere() {
    return InsideUnitBall<3>();
}

Vec3 Random::OnUnitSphere() {
    return glm::normalize(InsideUnitBall<3>());
}

Quat Random::Rotation() {
    // A direction spread evenly in four dimensions is an evenly spread rotation.
    const Vec4 unit = glm::normalize(InsideUnitBall<4>());
    return {unit.w, unit.x, unit.y, unit.z};
}

}  // namespace kerfu
