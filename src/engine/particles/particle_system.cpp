/*
 * Simulates particles and feeds them to the drawing half. Begin starts an emission, and each late
 * update runs Simulate, which ages and moves the living particles, erases the dead and lets
 * EmitFor add new ones. Particles are stored in world space or in the object's own space, and
 * launch, gravity and extra velocity follow that choice. Play, Stop and Clear reach every system
 * that GetAllInChildren finds, while Emit adds to this one alone. When emission has ended and the
 * last particle is gone, the drawing list is released.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

// Prewarming splits the longest lifetime into this many steps, so a lifetime of up to 3 seconds is
// run in steps of 0.1.
constexpr int PREWARM_STEPS = 30;

float Draw(Vec2 range) {
    return Random::Range(range.x, range.y);
}

struct Launch {
    Vec3 position;
    Vec3 direction;
};

// The result is in the object's own space, with forward as the main direction; MakeParticle moves
// it to world space when needed.
Launch DrawLaunch(const ParticleSystem& system) {
    using Shape = ParticleSystem::Shape;
    if (system.shape == Shape::Box) {
        const Vec3 share{Random::Value(), Random::Value(), Random::Value()};
        return {(share - 0.5f) * system.boxSize, FORWARD};
    }
    if (system.shape == Shape::Circle) {
        // Normalizing puts the point on the rim, so particles start on the ring and never inside
        // it.
        const Vec3 outwards(Normalized(Random::InsideUnitCircle()), 0);
        return {outwards * system.radius, outwards};
    }
    if (system.shape == Shape::Cone) {
        const Vec2 point = Random::InsideUnitCircle();
        // One point sets both place and tilt: the middle flies straight ahead and the rim leans by
        // the full angle. With an angle of 30, a point halfway out leans by 15.
        const float tilt = glm::length(point) * system.angle * DEG_TO_RAD;
        return {Vec3(point * system.radius, 0),
                Vec3(Normalized(point) * std::sin(tilt), std::cos(tilt))};
    }
    Vec3 point = Random::InsideUnitSphere();
    // Folding the back half forwards keeps the spread even without drawing again.
    if (system.shape == Shape::Hemisphere) point.z = std::abs(point.z);
    return {point * system.radius, Normalized(point)};
}

}  // namespace

KERFU_COMPONENT(ParticleSystem);

ParticleSystem::ParticleSystem() {
    materials = {Material::PlainTransparent()};
}

void ParticleSystem::Declare(Fields<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Extends<Renderer>()
        .Field("duration", &Self::duration)
        .Field("loop", &Self::loop)
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("prewarm", &Self::prewarm)
        .Field("deactivateWhenDone", &Self::deactivateWhenDone)
        .Field("burst", &Self::burst)
        .Field("rate", &Self::rate)
        .Field("maxParticles", &Self::maxParticles)
        .Field("shape", &Self::shape)
        .Field("radius", &Self::radius)
        .Field("angle", &Self::angle)
        .Field("boxSize", &Self::boxSize)
        .Field("lifetime", &Self::lifetime)
        .Field("speed", &Self::speed)
        .Field("size", &Self::size)
        .Field("rotation", &Self::rotation)
        .Field("spin", &Self::spin)
        .Field("startColor", &Self::startColor)
        .Field("colorVariety", &Self::colorVariety)
        .Field("worldSpace", &Self::worldSpace)
        .Field("unscaledTime", &Self::unscaledTime)
        .Field("simulationSpeed", &Self::simulationSpeed)
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag)
        .Field("extraVelocity", &Self::extraVelocity)
        .Field("useExtraVelocity", &Self::useExtraVelocity)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("colorOverLife", &Self::colorOverLife)
        .Field("look", &Self::look)
        .Field("lengthScale", &Self::lengthScale)
        .Field("mesh", &Self::mesh)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop)
        .Method("Clear", &Self::Clear)
        .Method("Emit", &Self::Emit);
}

void ParticleSystem::Play() {
    for (auto* system : Object()->GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    // Living particles play out their time; Clear does the reverse, removing them without ending
    // the emission.
    for (auto* system : Object()->GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (auto* system : Object()->GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not kept for later.
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        particles.push_back(MakeParticle());
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    emitting = false;
    particles.clear();
    ReleaseDrawing();
}

void ParticleSystem::OnLateUpdate() {
    // An idle system leaves here, so the ending below runs just once, in the step that removes the
    // last particle.
    if (!emitting && particles.empty()) return;
    Simulate((unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * simulationSpeed);
    if (emitting || !particles.empty()) return;
    ReleaseDrawing();
    if (deactivateWhenDone) Object()->SetActive(false);
}

void ParticleSystem::ReleaseDrawing() {
    // A shower of meshes draws tens of thousands of vertices; a system that has none left to
    // draw keeps none of their room. The list is drawn only in the frame it is filled.
    list = {};
}

void ParticleSystem::Begin() {
    // Playing a loop that already runs changes nothing, whereas a one-shot effect starts over and
    // keeps the particles still alive.
    if (loop && emitting) return;
    emitting = true;
    // The burst waits for the first step, so that a caller can still tint or move the effect.
    burstDue = true;
    time = 0;
    emissionDebt = 0;
    // Without this, the first step would spread particles along the way from wherever the object
    // was last time.
    lastPosition = Object()->Position();
    if (!loop || !prewarm) return;
    for (int i = 0; i < PREWARM_STEPS; ++i) Simulate(lifetime.y / PREWARM_STEPS);
}

void ParticleSystem::Simulate(float seconds) {
    // Gravity and the extra velocity are given in world directions, so particles kept in the
    // object's space need them turned back into it.
    const Quat fromWorld = worldSpace ? Quat() : glm::inverse(Object()->Rotation());
    const Vec3 pull = fromWorld * UP * (-gravity * seconds);
    const Vec3 carry = useExtraVelocity ? fromWorld * extraVelocity : Vec3(0);
    // An exponential decay loses the same speed over a second however many frames it takes: a drag
    // of 1 keeps about 37 percent.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * keptSpeed;
        // The carry moves the particle but never enters its velocity, so drag does not slow it and
        // it does not build up.
        particle.position += (particle.velocity + carry) * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Erasing comes before emitting, so the dead free their places under the limit and new
    // particles start at age 0, not yet moved.
    std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime; });
    if (emitting) EmitFor(seconds);
}

void ParticleSystem::EmitFor(float seconds) {
    // The burst goes out before `first` is taken, so it is not spread along the way below.
    if (std::exchange(burstDue, false)) Emit(burst);
    // Fractions carry over between steps: a rate of 10 with steps of 0.05 seconds adds 0.5 each
    // time, giving a particle every second step. A one-shot effect counts only the time left in
    // its duration.
    emissionDebt += rate * (loop ? seconds : std::min(seconds, duration - time));
    const size_t first = particles.size();
    const int count = TruncateToInt(emissionDebt);
    emissionDebt -= static_cast<float>(count);
    Emit(count);

    // A fast emitter spreads a frame's particles along its way, or they would come in clumps.
    const Vec3 position = Object()->Position();
    const Vec3 wayBack = std::exchange(lastPosition, position) - position;
    // The first particle stays at the new position and later ones trail back: four sit at 0, 0.25,
    // 0.5 and 0.75 of the way. In the object's own space the particles move along with it and need
    // no spreading.
    for (size_t i = first; worldSpace && i < particles.size(); ++i) {
        particles[i].position +=
            wayBack * (static_cast<float>(i - first) / static_cast<float>(count));
    }

    time += seconds;
    if (time < duration) return;
    time = 0;
    // A loop starts its next round with a fresh burst; a one-shot effect stops emitting here.
    emitting = burstDue = loop;
}

Particle ParticleSystem::MakeParticle() const {
    Launch launch = DrawLaunch(*this);
    if (worldSpace) {
        // The direction is only rotated, so the object's scale does not change the launch speed.
        launch = {Object()->TransformPoint(launch.position),
                  Object()->Rotation() * launch.direction};
    }
    // The tint is one random sample of the variety gradient, which is white and changes nothing
    // without keys. Solids tumble about a random axis, while quads spin about FORWARD, their own
    // normal, to stay in their plane.
    return {.position = launch.position,
            .velocity = launch.direction * Draw(speed),
            .color = startColor * colorVariety.Evaluate(Random::Value()),
            .size = Draw(size),
            .rotation = Draw(rotation),
            .spin = Draw(spin),
            .spinAxis = look == Look::Solid ? Random::OnUnitSphere() : FORWARD,
            .lifetime = Draw(lifetime)};
}

}  // namespace kerfu
