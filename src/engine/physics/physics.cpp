/*
 * Passes physics calls on to the one simulation, after turning a ray's direction and length into a
 * single vector.
 */
#include "engine/physics/physics.h"

#include "engine/physics/solver/simulation.h"

namespace kerfu {

std::optional<RayHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float length,
                                       LayerMask layers, Triggers triggers) {
    const Vec3 reach = Normalized(direction) * length;
    // Written this way round, the test turns away a NaN length as well as zero and negative ones.
    if (!(length > 0) || reach == Vec3(0)) return std::nullopt;
    return Simulation::Get().Raycast(origin, reach, layers, triggers);
}

bool Physics::LayersCollide(int a, int b) {
    return Simulation::Get().Settings().LayersCollide(a, b);
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
    Simulation::Get().SetLayersCollide(a, b, collide);
}

void Physics::BeginStep() {
    // A fraction of 1 is the pose after the latest step.
    Simulation::Get().ShowPoses(1);
}

void Physics::Step(float seconds) {
    Simulation::Get().Step(seconds);
}

void Physics::Interpolate(float fraction) {
    Simulation::Get().ShowPoses(fraction);
}

}  // namespace kerfu
