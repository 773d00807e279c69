#pragma once

#include "engine/math/curve.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace kerfu {

class Mesh;

struct Particle {
    /// In the world, or in the object's space when the system is not in world space.
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Vec3 spinAxis = FORWARD;
    float age = 0;
    float lifetime = 1;
};

/// Emits, moves and draws particles. It emits along its object's forward axis. Settings that are
/// two numbers are ranges to draw from; in resources one number will do for both.
class ParticleSystem : public Renderer {
public:
    enum class Shape { Sphere, Hemisphere, Cone, Circle, Box };
    enum class Look {
        Billboard,  ///< faces the camera
        Stretched,  ///< lies along its velocity, `lengthScale` times as long as it is wide
        Flat,       ///< lies across the object's up axis, like a ripple
        Solid,      ///< a tumbling, shaded copy of `mesh`, or a chip of rock without one
    };

    ParticleSystem();
    static void Declare(Fields<ParticleSystem>& type);

    // These three also reach the systems on the objects below.
    /// Starts emitting from the beginning, unless it loops and is emitting already.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    void Clear();
    bool IsPlaying() const { return emitting; }

    void Emit(int count);
    std::span<Particle> Particles() { return particles; }

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue, const Camera& camera) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    // Emission.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    /// A looping system starts as if it had been running for a particle's life.
    bool prewarm = false;
    /// Switches the object off once the emission and the last particle have ended.
    bool deactivateWhenDone = false;
    /// Particles at the start of each duration, and then each second.
    int burst = 0;
    float rate = 0;
    int maxParticles = 100;
    Shape shape = Shape::Sphere;
    float radius = 0;
    /// Between a cone's axis and its side, in degrees.
    float angle = 25;
    Vec3 boxSize{1};

    // A new particle.
    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{1};
    Vec2 rotation{0};
    /// Degrees a second.
    Vec2 spin{0};
    Color startColor;
    /// Multiplies the start colour, read at a random time from 0 to 1.
    Gradient colorVariety;

    // Over its life.
    bool worldSpace = true;
    bool unscaledTime = false;
    float simulationSpeed = 1;
    /// Metres a second squared, downwards.
    float gravity = 0;
    /// The rate at which speed is lost, per second.
    float drag = 0;
    /// Carries all particles along, in the world's axes, while `useExtraVelocity` is set.
    Vec3 extraVelocity{0};
    bool useExtraVelocity = false;
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;

    Look look = Look::Billboard;
    float lengthScale = 2;
    std::shared_ptr<Mesh> mesh;

private:
    void Begin();
    void Simulate(float seconds);
    void EmitFor(float seconds);
    Particle MakeParticle() const;
    Mat4 ToWorld() const;
    void ReleaseDrawing();

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float time = 0;
    float emissionDebt = 0;
    Vec3 lastPosition;
    DrawList list;
};

}  // namespace kerfu
