#include "gameplay/lava/lava_buoyancy.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

// Acceleration for each metre of depth, down to a depth at which it would fling the doll out.
constexpr float STIFFNESS = 70;
constexpr float FULL_LIFT_DEPTH = 0.5f;
// Per second. Much more, and it overshoots at 30 steps a second.
constexpr float DAMPING = 8;

}  // namespace

KERFU_COMPONENT(LavaBuoyancy);

void LavaBuoyancy::Declare(Fields<LavaBuoyancy>& type) {
    type.Field("surfaceHeight", &LavaBuoyancy::surfaceHeight);
}

void LavaBuoyancy::OnTriggerEnter(Collider& other) {
    if (Body* body = other.AttachedBody()) afloat.emplace_back(body);
}

void LavaBuoyancy::OnTriggerExit(Collider& other) {
    const auto listed = std::ranges::find(afloat, other.AttachedBody(), &Handle<Body>::Get);
    if (listed != afloat.end()) afloat.erase(listed);
}

void LavaBuoyancy::OnFixedUpdate() {
    const Vec3 up = Object()->Up();
    for (Body* body : afloat) {
        if (!body) continue;
        const float depth =
            surfaceHeight - glm::dot(body->CenterOfMass() - Object()->Position(), up);
        if (depth <= 0) continue;
        const float lift =
            STIFFNESS * std::min(depth, FULL_LIFT_DEPTH) - DAMPING * glm::dot(body->velocity, up);
        body->AddForce(up * (std::max(lift, 0.0f) * body->mass));
    }
}

}  // namespace kerfu
