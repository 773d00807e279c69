#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace kerfu {

/// The shared generator for everything that a replay need not rebuild. Main thread only.
class Random {
public:
    /// Makes all that follows repeatable; without it every launch differs.
    static void Seed(uint64_t seed);

    /// From 0 up to 1.
    static float Value();
    static float Range(float min, float max);
    /// From `min` up to, but without, `max`; `min` when the range is empty.
    static int Range(int min, int max);

    /// One of the items of a list that is not empty.
    template <class List>
    static auto Pick(const List& list) {
        return list[Range(0, static_cast<int>(list.size()))];
    }

    /// Swaps each item in turn with any of them.
    template <class List>
    static void Shuffle(List& list) {
        for (auto& item : list) std::swap(item, list[Range(0, static_cast<int>(list.size()))]);
    }

    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
    static Quat Rotation();
};

}  // namespace kerfu
