/*
 * Bends a private copy of the object's mesh every frame, moving its vertices along x by a sine
 * wave plus Perlin noise. OnStart makes the copy and stores the rest positions; updates compute
 * from those, so the offsets never add up.
 */
#include "gameplay/ambient/fish_animation.h"

#include "engine/base/time.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

constexpr float NOISE_DRIFT_RATE = 0.1f;

}  // namespace

KERFU_COMPONENT(FishAnimation);

void FishAnimation::Declare(Fields<FishAnimation>& type) {
    type.Field("scale", &FishAnimation::scale)
        .Field("speed", &FishAnimation::speed)
        .Field("noiseStrength", &FishAnimation::noiseStrength)
        .Field("noiseWalk", &FishAnimation::noiseWalk);
}

void FishAnimation::OnStart() {
    std::shared_ptr<Mesh>& shown = Object()->Require<MeshRenderer>()->mesh;
    if (!shown) return;
    // This comes first because the copy and the rest positions take the mesh as it then stands.
    shown->Restore();
    // The reference is to the renderer's own pointer, so assigning it makes the renderer use the
    // copy.
    shown = mesh = std::make_shared<Mesh>(*shown);
    baseHeight = mesh->positions;
}

void FishAnimation::OnUpdate() {
    if (!mesh) return;
    const float drift = std::sin(NOISE_DRIFT_RATE * Time::Now());
    for (size_t i = 0; i < baseHeight.size(); ++i) {
        const Vec3& base = baseHeight[i];
        // The phase grows with the rest z, so two vertices with the same x and pi apart in z get
        // opposite wave offsets.
        mesh->positions[i].x = base.x +
                               scale * std::sin(Time::Now() * speed + 2 * base.x + base.z) +
                               noiseStrength * PerlinNoise(base.x + noiseWalk, base.x + drift);
    }
    mesh->RecalculateNormals();
    mesh->Changed();
}

}  // namespace kerfu
