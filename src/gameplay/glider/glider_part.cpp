/*
 * Remembers a fragment's parent and local pose at creation, so that it can be thrown loose and
 * later put back. Detatch starts the clock that OnUpdate checks to switch the object off.
 */
#include "gameplay/glider/glider_part.h"

#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

// Radians per second.
constexpr float MAX_SPIN = 30;

}  // namespace

KERFU_COMPONENT(GliderPart);

void GliderPart::Declare(Fields<GliderPart>& type) {
    type.Field("lifeTime", &GliderPart::lifeTime);
}

void GliderPart::OnCreate() {
    parent = Object()->Parent();
    rBody = Object()->Require<Body>();
    initialLocalPos = Object()->LocalPosition();
    initialLocalRotation = Object()->LocalRotation();
}

void GliderPart::OnUpdate() {
    if (Time::Now() >= startTime + lifeTime) Object()->SetActive(false);
}

void GliderPart::Reset() {
    Object()->SetParent(parent);
    Object()->SetLocalPose(initialLocalPos, initialLocalRotation);
    rBody->kinematic = true;
    Object()->SetActive(true);
}

void GliderPart::Detatch(const Vec3& velocity) {
    // Puts the fragment back and switches it on first, so that even one that is still loose starts
    // from its place on the glider. Only then is it unparented and handed to physics.
    Reset();
    startTime = Time::Now();
    Object()->SetParent(nullptr);
    rBody->kinematic = false;
    rBody->angularVelocity = Random::InsideUnitSphere() * MAX_SPIN;
    rBody->velocity = velocity;
}

}  // namespace kerfu
