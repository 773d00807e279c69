/*
 * Brings particles that have left the box back in at the opposite side, in late update, with the
 * box centred on the object's current position.
 */
#include "gameplay/ambient/bounded_particle_system.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(BoundedParticleSystem);

void BoundedParticleSystem::Declare(Fields<BoundedParticleSystem>& type) {
    type.Field("pSystem", &BoundedParticleSystem::pSystem);
}

void BoundedParticleSystem::OnCreate() {
    if (!pSystem) pSystem = Object()->Require<ParticleSystem>();
}

void BoundedParticleSystem::OnLateUpdate() {
    const Vec3 size = pSystem->boxSize;
    // The box keeps to the world's axes; the object's rotation and scale play no part.
    const Vec3 corner = Object()->Position() - size * 0.5f;
    for (Particle& particle : pSystem->Particles()) {
        for (int axis = 0; axis < 3; ++axis) {
            // A flat box has nothing to wrap around along that axis.
            if (size[axis] <= 0) continue;
            // With a corner at 20 and a size of 10, a particle at 33 is 13 in, wraps to 3 and
            // lands at 23.
            const float inside = Repeat(particle.position[axis] - corner[axis], size[axis]);
            particle.position[axis] = corner[axis] + std::clamp(inside, 0.0f, size[axis]);
        }
    }
}

}  // namespace kerfu
