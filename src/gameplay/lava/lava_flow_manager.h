#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "gameplay/lava/lava_route.h"

namespace kerfu {

class ObjectPool;
class WorldSection;

/// The lava that chases the player: a chain of stretched segments that grows along the sections'
/// paths. It hurries when it is far behind, eases off as it closes in, and runs out beyond a dead
/// player. The killing is left to the lava zones on its pieces.
class LavaFlowManager : public Component {
public:
    static inline Handle<LavaFlowManager> instance;

    static void Declare(Fields<LavaFlowManager>& type);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { sectionAdded.Reset(); }

    /// Sets off from 50 m behind the first path.
    void StartFlow();

    float MoveSpeedMin() const { return Lerp(moveSpeedMinEasy, moveSpeedMinHard, Difficulty()); }
    float MoveSpeedMax() const { return Lerp(moveSpeedMaxEasy, moveSpeedMaxHard, Difficulty()); }

    /// From `camLavaProximityScale` to the blend from the highest speed to the lowest.
    Curve proximityCurve;
    /// From the share of `maxDifficultyDistance` travelled to the blend from easy to hard.
    Curve difficultyCurve;
    float maxDifficultyDistance = 1000;
    float moveSpeedMinEasy = 25;
    float moveSpeedMinHard = 25;
    float moveSpeedMaxEasy = 35;
    float moveSpeedMaxHard = 35;
    /// Further behind than this, the speed grows in proportion to the distance.
    float speedupDistance = 50;
    float slowDownDistanceAfterDeath = 50;

    int lavaSegments = 1;
    float maxSegmentLength = 20;
    /// The longest that a turn toward a new node may take, in seconds.
    float faceNewPointTime = 0.25f;

    /// Boulders per second.
    Vec2 boulderEmissionRateRange = Vec2(1);
    float boulderScatterValue = 0;
    float boulderInheritanceScale = 1;

    /// Along z; positive while the lava is behind the player.
    float lavaZDistFromPlayer = 0;
    /// 0 at `speedupDistance` behind the player, 1 at the player, and on beyond both.
    float camLavaProximityScale = 0;

private:
    void AddFlowNodes(WorldSection* section);
    void MoveFlow();
    bool TakeNextTarget();
    void CatchUp(float distanceToNext);
    float Speed();
    float Boost() const;
    float Difficulty() const;
    void MeasureProximity();

    void CycleFlowSegments();
    void SetSegmentLength(float length);
    Routine RotateSegmentToFace(Handle<SceneObject> segment, Quat from, Quat to);

    void ScheduleBoulder();
    void CreateBoulder();

    Subscription sectionAdded;
    LavaRoute route;
    std::vector<Handle<SceneObject>> lavaFlowSegments;
    std::vector<Handle<SceneObject>> lavaJoinSegments;
    size_t segmentIndex = 0;
    Handle<SceneObject> bow;
    Handle<SceneObject> frontPoint;
    Handle<SceneObject> fxEmitter;
    Handle<ObjectPool> boulderPool;

    /// Where the growing segment starts, and where it is heading.
    Vec3 currentNodePos;
    Vec3 nextNodePos;
    Vec3 lavaEdgePosition;
    float currentSegmentScale = 0;
    float segmentFinalLength = 0;
    float lastDistanceToNext = 0;
    float nextBoulderEmitTime = 0;
};

}  // namespace kerfu
