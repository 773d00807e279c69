/*
 * Grows a chain of stretched segments after the player, along the nodes that the world sections
 * bring. OnCreate clones the pieces and feeds the sections' paths into the route; StartFlow places
 * the first segment and enables the updates. While the route has a node, an update lengthens the
 * current segment at a speed that depends on the lag, moves the bow to the tip and measures the
 * lag for the next frame. Once the tip stops nearing its target, the next segment of the ring
 * starts there. Boulders are thrown from the tip on a timer of their own.
 */
#include "gameplay/lava/lava_flow_manager.h"

#include "core/pool/object_pool.h"
#include "core/save/game_data.h"
#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "gameplay/lava/boulder_fx.h"
#include "gameplay/lava/lava_flow_path.h"
#include "gameplay/player/player_controller.h"
#include "world/world_builder.h"
#include "world/world_section.h"

namespace kerfu {
namespace {

constexpr float HEAD_START = 50;
// The model's length at a z scale of 1, so a segment of 20 m gets a z scale of 4.
constexpr float SEGMENT_MODEL_LENGTH = 5;
constexpr float SAME_POINT = 0.1f;
// Any finite distance is below this, so the first check after a new target counts as progress.
constexpr float NOT_MEASURED = std::numeric_limits<float>::infinity();

// A sharper bend downward would leave a crack between two segments, which a joiner covers.
constexpr float OBTUSE_SEAM_MAX_DEG = 15;

// Distances from a living player at which the tip leaps ahead: far behind, and long past.
constexpr float LEAP_BEHIND_MIN = 60;
constexpr float LEAP_BEHIND_MAX = 80;
constexpr float LEAP_PAST = -40;
constexpr float LEAP_FAR_PAST = -80;

constexpr float BOULDER_SPREAD = 20;

}  // namespace

KERFU_COMPONENT(LavaFlowManager);
KERFU_COMPONENT(LavaFlowPath);

void LavaFlowPath::Declare(Fields<LavaFlowPath>& type) {
    type.Field("lavaFlowSpeedScale", &LavaFlowPath::lavaFlowSpeedScale);
}

void LavaFlowManager::Declare(Fields<LavaFlowManager>& type) {
    using Self = LavaFlowManager;
    type.Method("StartFlow", &Self::StartFlow)
        .Field("proximityCurve", &Self::proximityCurve)
        .Field("difficultyCurve", &Self::difficultyCurve)
        .Field("maxDifficultyDistance", &Self::maxDifficultyDistance)
        .Field("moveSpeedMinEasy", &Self::moveSpeedMinEasy)
        .Field("moveSpeedMinHard", &Self::moveSpeedMinHard)
        .Field("moveSpeedMaxEasy", &Self::moveSpeedMaxEasy)
        .Field("moveSpeedMaxHard", &Self::moveSpeedMaxHard)
        .Field("speedupDistance", &Self::speedupDistance)
        .Field("slowDownDistanceAfterDeath", &Self::slowDownDistanceAfterDeath)
        .Field("lavaSegments", &Self::lavaSegments)
        .Field("maxSegmentLength", &Self::maxSegmentLength)
        .Field("faceNewPointTime", &Self::faceNewPointTime)
        .Field("boulderEmissionRateRange", &Self::boulderEmissionRateRange)
        .Field("boulderScatterValue", &Self::boulderScatterValue)
        .Field("boulderInheritanceScale", &Self::boulderInheritanceScale);
}

void LavaFlowManager::OnCreate() {
    instance = this;
    lavaFlowSegments = {Object()->Require("FlowSegment")};
    lavaJoinSegments = {Object()->Require("JoinerPiece")};
    // Slot 0 holds the pieces found in the scene, from which the others are cloned. One segment
    // therefore exists even if `lavaSegments` is 0.
    for (int slot = 1; slot < lavaSegments; ++slot) {
        lavaFlowSegments.emplace_back(Instantiate(lavaFlowSegments.front(), Object()));
        lavaJoinSegments.emplace_back(Instantiate(lavaJoinSegments.front(), Object()));
    }
    bow = Object()->Require("Bow");
    frontPoint = bow->Require("FrontPoint");
    fxEmitter = bow->Require("FXEmitter");
    boulderPool = fxEmitter->Require<ObjectPool>();

    // The first sections are placed before the lava is switched on.
    const auto addNodes = [this](WorldSection* section) { AddFlowNodes(section); };
    if (WorldBuilder::instance) WorldBuilder::instance->ForEachActiveSection(addNodes);
    sectionAdded = WorldBuilder::onWorldSectionAdded.Subscribe(addNodes);
}

// Takes the world positions in child order. A section without a path, or whose path has no
// children, leaves the route as it was.
void LavaFlowManager::AddFlowNodes(WorldSection* section) {
    const auto* path = section->Object()->GetInChildren<LavaFlowPath>(Search::IncludeInactive);
    if (!path) return;
    std::vector<Vec3> nodes;
    for (const SceneObject* node : path->Object()->Children()) nodes.push_back(node->Position());
    route.AddPath(std::move(nodes), path->lavaFlowSpeedScale);
}

void LavaFlowManager::StartFlow() {
    const std::optional<Vec3> firstNode = route.Node();
    if (!firstNode) return;
    nextNodePos = *firstNode;
    lavaEdgePosition = currentNodePos = nextNodePos - FORWARD * HEAD_START;
    segmentFinalLength = HEAD_START;
    lastDistanceToNext = NOT_MEASURED;

    Object()->SetPosition(currentNodePos);
    for (SceneObject* piece : {bow.Get(), lavaFlowSegments[segmentIndex].Get()}) {
        piece->SetPose(currentNodePos, Quat());
        piece->SetActive(true);
    }
    // The first MoveFlow reads the lag before it measures it again.
    MeasureProximity();

    fxEmitter->SetActive(true);
    fxEmitter->Require<ParticleSystem>("FlyingRocks")->Play();
    // ScheduleBoulder adds to this time, so it has to start from now.
    nextBoulderEmitTime = Time::Now();
    ScheduleBoulder();
    SetEnabled(true);
}

void LavaFlowManager::OnUpdate() {
    // With no time passed the tip stands still, and MoveFlow would take its unchanged distance for
    // an arrival.
    if (Time::Delta() <= 0) return;
    if (route.Node()) MoveFlow();
    if (Time::Now() > nextBoulderEmitTime) {
        CreateBoulder();
        ScheduleBoulder();
    }
}

void LavaFlowManager::MoveFlow() {
    // The tip has arrived when its distance stops shrinking, so no step has to hit the node
    // exactly. From 0.3 m before it, a step of 0.5 m ends 0.2 m beyond, which still counts as
    // nearer; another such step gives 0.7 m, and the next target is taken.
    const float distanceToNext = glm::distance(lavaEdgePosition, nextNodePos);
    if (distanceToNext < lastDistanceToNext) {
        lastDistanceToNext = distanceToNext;
    } else if (!TakeNextTarget()) {
        return;
    }
    if (!PlayerController::instance->dead) CatchUp(distanceToNext);

    // This is a length in metres from `currentNodePos`, despite its name; SetSegmentLength turns
    // it into a scale.
    currentSegmentScale += Speed() * route.SpeedScale() * Time::Delta();
    SetSegmentLength(currentSegmentScale);
    lavaEdgePosition =
        currentNodePos + lavaFlowSegments[segmentIndex]->Forward() * currentSegmentScale;
    bow->SetPosition(lavaEdgePosition);
    // `frontPoint` belongs to the bow, so the lag is right only after the bow has moved.
    MeasureProximity();
}

bool LavaFlowManager::TakeNextTarget() {
    // The new leg starts at the node and not at the tip, so an overshoot is not carried along. If
    // no point follows, `lastDistanceToNext` stays as it was, and MoveFlow asks again once the
    // route has a node.
    currentNodePos = nextNodePos;
    std::optional<Vec3> next;
    // Where one section's path ends, the next one's may begin: that gives no direction.
    do {
        next = route.Advance(currentNodePos, maxSegmentLength);
    } while (next && glm::distance(*next, currentNodePos) < SAME_POINT);
    if (!next) return false;
    nextNodePos = *next;
    CycleFlowSegments();
    lastDistanceToNext = NOT_MEASURED;
    return true;
}

// Shifts the start of the leg, and the tip with it: 8 m into a straight leg, the tip lands 8 m
// past the node. From there its distance grows, so MoveFlow soon takes the next target.
void LavaFlowManager::CatchUp(float distanceToNext) {
    const float lag = lavaZDistFromPlayer;
    const bool farBehind = lag > LEAP_BEHIND_MIN && lag < LEAP_BEHIND_MAX && distanceToNext < lag;
    if (farBehind || lag < LEAP_PAST) currentNodePos = nextNodePos;
    if (lag < LEAP_FAR_PAST) currentNodePos = route.NodeOfNextPath().value_or(currentNodePos);
}

// Beyond `speedupDistance` the top speed is scaled up: 75 m behind, with 50 set, gives 1.5 times.
// Nearer than that the curve blends between the two limits, and past the player the result tapers
// off, to half at 25 m of 50.
float LavaFlowManager::Speed() {
    const float lag = lavaZDistFromPlayer;
    if (lag > speedupDistance) return MoveSpeedMax() * Boost();

    const float speed =
        Lerp(MoveSpeedMax(), MoveSpeedMin(), proximityCurve.Evaluate(camLavaProximityScale));
    // The stop and the taper go by the lag alone. A speed is still returned, because MoveFlow
    // finishes this frame's step.
    if (lag <= -slowDownDistanceAfterDeath) {
        SetEnabled(false);
        return speed;
    }
    return lag < 0 ? speed * (lag / slowDownDistanceAfterDeath + 1) : speed;
}

float LavaFlowManager::Boost() const {
    return std::max(lavaZDistFromPlayer / speedupDistance, 1.0f);
}

float LavaFlowManager::Difficulty() const {
    return difficultyCurve.Evaluate(Clamp01(GameData::travelledDistance / maxDifficultyDistance));
}

void LavaFlowManager::MeasureProximity() {
    lavaZDistFromPlayer =
        PlayerController::instance->playerXForm->Position().z - frontPoint->Position().z;
    camLavaProximityScale = 1 - lavaZDistFromPlayer / speedupDistance;
}

void LavaFlowManager::SetSegmentLength(float length) {
    SceneObject& segment = *lavaFlowSegments[segmentIndex];
    segment.SetLocalScale(Vec3(Vec2(segment.LocalScale()), length / SEGMENT_MODEL_LENGTH));
}

// Closes the finished segment and starts the next of the ring; with 3 segments, the fourth leg
// reuses the piece of the first. The old rotation and the joiner belong to the finished segment,
// so both are dealt with before `segmentIndex` moves on.
void LavaFlowManager::CycleFlowSegments() {
    // The tip may have run past the node, so the segment is trimmed to the length of its leg.
    SetSegmentLength(segmentFinalLength);
    const Quat from = lavaFlowSegments[segmentIndex]->Rotation();
    const Quat to = LookRotation(nextNodePos - currentNodePos);

    const Quat skyward = LookRotation(UP, -FORWARD);
    SceneObject& joiner = *lavaJoinSegments[segmentIndex];
    joiner.SetPose(bow->Position(), Lerp(from, to, 0.5f));
    joiner.SetActive(Angle(from, skyward) - Angle(to, skyward) > OBTUSE_SEAM_MAX_DEG);

    segmentIndex = (segmentIndex + 1) % lavaFlowSegments.size();
    currentSegmentScale = 0;
    // RotateSegmentToFace derives its duration from this, so it must be set before the routine
    // starts.
    segmentFinalLength = glm::distance(currentNodePos, nextNodePos);
    SetSegmentLength(0);
    lavaFlowSegments[segmentIndex]->SetPosition(currentNodePos);
    lavaFlowSegments[segmentIndex]->SetActive(true);
    StartRoutine(RotateSegmentToFace(lavaFlowSegments[segmentIndex], from, to));
}

// Turns the bow and the segment together; the tip swings along, since MoveFlow places it by the
// segment's forward axis. At 35 m/s a leg of 20 m takes 0.57 s, so the limit of 0.25 s applies,
// while a leg of 5 m is turned within 0.14 s.
Routine LavaFlowManager::RotateSegmentToFace(Handle<SceneObject> segment, Quat from, Quat to) {
    const float duration = std::min(segmentFinalLength / MoveSpeedMax(), faceNewPointTime);
    for (float time = Time::Delta();; time += Time::Delta()) {
        // The last step sets `to` itself, and a duration of 0 never reaches the division.
        const Quat rotation = time < duration ? Slerp(from, to, time / duration) : to;
        for (SceneObject* piece : {bow.Get(), segment.Get()}) piece->SetRotation(rotation);
        if (time >= duration) break;
        co_await NextFrame();
    }
}

// Adds to the planned time and not to the current one, so a late frame does not lower the average
// rate. A rate of 4 gives 0.25 s; the range must stay above 0.
void LavaFlowManager::ScheduleBoulder() {
    nextBoulderEmitTime +=
        1 / Random::Range(boulderEmissionRateRange.x, boulderEmissionRateRange.y);
}

void LavaFlowManager::CreateBoulder() {
    const float side = Random::Range(-BOULDER_SPREAD, BOULDER_SPREAD);
    const Vec3 forward = fxEmitter->Forward();
    // The heading is not normalised, so scatter adds sideways speed. Its y is held at 0 or more,
    // which keeps a boulder from being thrown downward where the emitter points downhill.
    const Vec3 heading(Random::Range(-1.0f, 1.0f) * boulderScatterValue, std::max(forward.y, 0.0f),
                       forward.z);

    SceneObject* object = boulderPool->GetObject(0);
    object->SetPosition(lavaEdgePosition + RIGHT * side);
    object->SetActive(true);
    BoulderFX& boulder = *object->Require<BoulderFX>();
    boulder.pool = boulderPool;
    boulder.InitBoulder(heading * (boulderInheritanceScale * MoveSpeedMax() * Boost()));
}

}  // namespace kerfu
