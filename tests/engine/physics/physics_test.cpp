/*
 * Drives the physics world through small scenes and checks motion, joints, touch events, mesh
 * surfaces and ray queries. Scenes are spawned from JSON, changed through their components, and
 * advanced by whole frames. A TouchLog on an object writes down the events that reach it, so that
 * a test can compare their order and number afterwards. Unless a test sets a longer step, a frame
 * is one physics step of a sixtieth of a second, and many expected values are worked out from
 * that.
 */
#include "engine/physics/physics.h"

#include <numeric>

#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "engine/render/mesh.h"
#include "engine/scene/fields.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using testing::ElementsAre;

class TouchLog : public Component, public TriggerListener, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override {
        lines.push_back("+" + other.Object()->Name());
        // This comes after the line is recorded and is the last thing done, because the callback
        // may end the very object that holds this log.
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Collider& other) override { lines.push_back("-" + other.Object()->Name()); }
    void OnContact(const Contact& contact) override { contacts.push_back(contact); }

    std::vector<std::string> lines;
    std::vector<Contact> contacts;
    std::function<void()> onEnter;
};

KERFU_COMPONENT(TouchLog);

class PhysicsTest : public GameTest {
public:
    // Making the step as long as a frame lets the tests count steps in frames.
    PhysicsTest() { Time::SetFixedStep(FRAME_SECONDS); }

    // The ball has a radius of 0.5 and a mass of 2, and hangs in place unless a test gives it a
    // velocity, a force or gravity.
    static Body* Ball(const Vec3& position, const Vec3& velocity = {}) {
        SceneObject* ball = Spawn(R"({"name": "Ball", "SphereCollider": {}, "TouchLog": {},
                                      "Body": {"mass": 2, "useGravity": false}})");
        ball->SetPosition(position);
        ball->Get<Body>()->velocity = velocity;
        return ball->Get<Body>();
    }

    static TouchLog* Zone() {
        return Spawn(R"({"name": "Zone", "BoxCollider": {"trigger": true}, "TouchLog": {}})")
            ->Get<TouchLog>();
    }
};

TEST_F(PhysicsTest, AForceLastsOneStepAndDragIsARate) {
    Body* ball = Ball({});
    ball->AddForce({120, 0, 0});
    Frames(5);
    // A force of 120 on a mass of 2 accelerates by 60, which over one step of 1/60 s adds 1 m/s.
    // Had it lasted through the five frames, the speed would be 5.
    EXPECT_NEAR(ball->velocity.x, 1, 1e-4);
    ball->drag = 4;
    Frames(30);
    // Drag is a rate per second: 4 over half a second leaves exp(-4 * 0.5) of the speed, about
    // 0.135.
    EXPECT_NEAR(ball->velocity.x, std::exp(-2), 0.005);
}

TEST_F(PhysicsTest, AKinematicBodyKeepsAWrittenVelocityUntilItIsLetGo) {
    Body* ball = Ball({}, {6, 0, 0});
    ball->kinematic = true;
    Frames(10);
    // While kinematic, the ball ignores its velocity of 6 but doesn't lose it: once let go, it
    // covers 6 * 10 / 60 = 1 m.
    EXPECT_EQ(ball->Object()->Position(), Vec3(0));
    ball->kinematic = false;
    Frames(10);
    EXPECT_NEAR(ball->Object()->Position().x, 1, 1e-3);
}

TEST_F(PhysicsTest, NestedBodiesMoveOnceButAreCarriedByAWrittenTransform) {
    SceneObject* parent = Ball({}, {6, 0, 0})->Object();
    SceneObject* child = Ball({0, 5, 0}, {6, 0, 0})->Object();
    child->SetParent(parent);
    Frames(10);
    // The child moves 1 m by its own velocity. If the parent's simulated motion carried it as
    // well, it would be at 2.
    EXPECT_NEAR(child->Position().x, 1, 1e-3);
    parent->SetPosition({100, 0, 0});
    Frames(10);
    // Writing the parent's position does carry the child: the jump from 1 to 100 takes it from 1
    // to 100, and ten more frames of its own velocity add 1.
    EXPECT_NEAR(child->Position().x, 101, 1e-3);
}

TEST_F(PhysicsTest, AnInterpolatedBodyMovesEvenlyBetweenSteps) {
    Time::SetFixedStep(3 * FRAME_SECONDS);
    Body* ball = Ball({}, {6, 0, 0});
    ball->interpolate = true;
    // Two whole steps pass first, so that there are two simulated positions to move between. After
    // that each frame must show a third of a step's 0.3 m; without interpolation it would be
    // nothing twice and then 0.3.
    Frames(6);
    for (int frame = 0; frame < 6; ++frame) {
        const float before = ball->Object()->Position().x;
        Frames();
        EXPECT_NEAR(ball->Object()->Position().x - before, 0.1f, 1e-3);
    }
}

TEST_F(PhysicsTest, AJointTurnsOnlyWithinItsLimits) {
    SceneObject* knee = Spawn(R"({"Body": {"kinematic": true}, "SphereCollider": {}, "children": [
        {"Body": {"useGravity": false}, "SphereCollider": {"center": [0, -1, 0]},
         "Joint": {"minAngles": [-10, 0, 0], "maxAngles": [70, 0, 0]}}]})")
                            ->Child(0);
    for (const auto& [torque, limit] : {std::pair(20.0f, 70.0f), std::pair(-20.0f, -10.0f)}) {
        for (int frame = 0; frame < 120; ++frame) {
            // The torque is given anew each frame to press the joint against its limit for two
            // seconds. The second round starts from where the first ended, so the knee swings back
            // through its whole range.
            knee->Get<Body>()->AddTorque(RIGHT * torque);
            Frames();
        }
        EXPECT_NEAR(DeltaAngle(0, ToEuler(knee->LocalRotation()).x), limit, 2);
    }
}

TEST_F(PhysicsTest, ADrivenBodyThatTouchesNothingStillHoldsItsJointAndIsHitAgainOnceItDoes) {
    Ball({5, 0, 0});  // Another island before the shoulder's.
    SceneObject* shoulder = Spawn(R"({"Body": {"useGravity": false}, "SphereCollider": {},
        "children": [{"Body": {}, "SphereCollider": {"center": [0, -1, 0]}, "Joint": {}}]})");
    const SceneObject* arm = shoulder->Child(0);
    Frames(5);
    Body& body = *shoulder->Get<Body>();
    body.kinematic = true;
    body.detectCollisions = false;
    const Vec3 above(0, 3, 0);
    // The ray skips the shoulder, whose top is at 0.5, and hits the arm's sphere, centred 1 below
    // with its top at -0.5. No frame runs after the switch, so queries must heed it at once.
    EXPECT_NEAR(Physics::Raycast(above, -UP, 5)->point.y, -0.5f, 0.05f) << "rays pass through";
    for (int frame = 0; frame < 60; ++frame) {
        shoulder->SetPosition(RIGHT * (frame * 0.02f));
        Frames();
        // Both objects start at the same point, the arm's sphere merely being offset, so the
        // distance between them is how far the joint has been pulled apart.
        ASSERT_LT(glm::distance(arm->Position(), shoulder->Position()), 0.05f) << frame;
    }
    body.detectCollisions = true;
    EXPECT_NEAR(Physics::Raycast(above + shoulder->Position(), -UP, 5)->point.y, 0.5f, 0.01f);
}

TEST_F(PhysicsTest, AContactIsToldOnLandingNotWhileResting) {
    auto* floor = Spawn(R"({"BoxCollider": {"size": [9, 1, 9]}, "TouchLog": {}})")->Get<TouchLog>();
    Body* ball = Ball({0, 1.2f, 0}, {0, -20, 0});
    ball->useGravity = true;
    RunFor(1);
    const auto& contacts = ball->Object()->Get<TouchLog>()->contacts;
    const size_t landings = contacts.size();
    ASSERT_GE(landings, 1u);
    // The relative velocity is the other side's minus one's own: the ball falling at -20 sees the
    // still floor come at 20, and the floor sees -20. The normal points towards the ball.
    EXPECT_NEAR(contacts[0].relativeVelocity.y, 20, 0.5);
    EXPECT_NEAR(contacts[0].normal.y, 1, 1e-3);
    ASSERT_EQ(floor->contacts.size(), landings);
    EXPECT_NEAR(floor->contacts[0].relativeVelocity.y, -20, 0.5);
    RunFor(1);
    // `contacts` refers to the live log while `landings` is the earlier count, so a contact
    // reported during the second second of rest would show here.
    EXPECT_EQ(contacts.size(), landings);
}

TEST_F(PhysicsTest, TheLayerSwitchAlsoActsOnBodiesThatAlreadyTouch) {
    Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [9, 1, 9]}})");
    Body* ball = Ball({0, 1, 0});
    ball->useGravity = true;
    RunFor(1);
    EXPECT_NEAR(ball->Object()->Position().y, 1, 0.02);
    Physics::SetLayersCollide(Layers::Find("Ground"), 0, false);
    RunFor(1);
    // The ball rested at 1, the floor's top at 0.5 plus its radius. A second of free fall is about
    // 4.9 m, so it ends well below -3 if the resting contact is dropped too.
    EXPECT_LT(ball->Object()->Position().y, -3);
}

TEST_F(PhysicsTest, ATriggerNoticesABodyThatCrossesItWithinOneStep) {
    Time::SetFixedStep(0.1f);
    const TouchLog* zone = Zone();
    // At 50 m/s a step of 0.1 s covers 5 m, from -2.5 to 2.5. The ball overlaps the zone at
    // neither end, so the trigger has to look along the way between.
    Ball({-2.5f, 0, 0}, {50, 0, 0});
    RunFor(0.5f);
    EXPECT_THAT(zone->lines, ElementsAre("+Ball", "-Ball"));
}

TEST_F(PhysicsTest, TurningCollisionsOffRaisesTheExit) {
    const TouchLog* zone = Zone();
    Body* ball = Ball({});
    Frames(3);
    ball->detectCollisions = false;
    Frames(3);
    // Nothing moves here: the switch alone must end the overlap, and both sides must hear of it.
    EXPECT_THAT(zone->lines, ElementsAre("+Ball", "-Ball"));
    EXPECT_THAT(ball->Object()->Get<TouchLog>()->lines, ElementsAre("+Zone", "-Zone"));
}

TEST_F(PhysicsTest, AKinematicTriggerMeetsTriggersAndMeshes) {
    Zone();
    SceneObject* wall = Spawn(R"({"name": "Wall", "active": false, "scale": 2,
                                  "position": [10, 0, 0], "MeshCollider": {}})");
    // The mesh is filled while the wall is inactive, so that the collider has its triangle by the
    // time it is switched on.
    auto mesh = wall->Get<MeshCollider>()->mesh = std::make_shared<Mesh>();
    mesh->positions = {{0, -1, -1}, {0, -1, 1}, {0, 1, 0}};
    mesh->subMeshes = {{0, 1, 2}};
    wall->SetActive(true);
    SceneObject* probe = Spawn(R"({"Body": {"kinematic": true}, "TouchLog": {},
                                   "children": [{"SphereCollider": {"trigger": true}}]})");
    // The second place lies within the box around the wall's triangle but well off its slanted
    // side, so it must raise nothing. The third is 0.3 m from its surface, near the top that the
    // scale of 2 lifts to y = 2, and touches. The probe stays there, hence no "-Wall".
    for (const Vec3& position : {Vec3(0), Vec3(10, 1.8f, 1.8f), Vec3(9.7f, 1.8f, 0)}) {
        probe->SetPosition(position);
        Frames(2);
    }
    EXPECT_THAT(probe->Get<TouchLog>()->lines, ElementsAre("+Zone", "-Zone", "+Wall"));
}

TEST_F(PhysicsTest, AMeshSurfaceIsTheSameHoweverItsCornersAreSharedOrCounted) {
    // A square of 4 m at y = 0 with a ridge up to y = 1 along x = 0: flat-shaded with a corner for
    // each triangle, shared, and with more corners than 16-bit indices reach.
    const std::vector<Vec3> places = {{-2, 0, -2}, {-2, 0, 2}, {0, 1, 2},
                                      {0, 1, -2},  {2, 0, 2},  {2, 0, -2}};
    const Mesh::Indices shared = {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5};
    Mesh::Indices own(shared.size());
    std::iota(own.begin(), own.end(), 0u);
    std::vector<Vec3> ownCorners;
    for (const uint32_t index : shared) ownCorners.push_back(places[index]);
    std::vector<Vec3> many = places;
    // These corners belong to no triangle. They only push the count past 65536, and the surface
    // must stay the same.
    for (int i = 0; i < 70000; ++i) many.emplace_back(9, static_cast<float>(i), 9);

    for (const auto& [corners, indices] :
         {std::pair(ownCorners, own), {places, shared}, {many, shared}}) {
        SceneObject* ground = Spawn(R"({"active": false, "MeshCollider": {}})");
        const auto mesh = ground->Get<MeshCollider>()->mesh = std::make_shared<Mesh>();
        mesh->positions = corners;
        mesh->subMeshes = {indices};
        for (int round = 0; round < 2; ++round) {
            ground->SetActive(true);
            // The ridge falls by half a metre per metre to either side, so the height is 1 - |x| /
            // 2: 0.5 at -1, 1 on the ridge itself and 0.25 at 1.5.
            for (const auto& [x, height] : {std::pair(-1.0f, 0.5f), {0.0f, 1.0f}, {1.5f, 0.25f}}) {
                const auto hit = Physics::Raycast({x, 5, 0}, -UP, 10);
                ASSERT_TRUE(hit) << corners.size() << " corners, at x = " << x;
                EXPECT_NEAR(hit->point.y, height, 1e-4f) << corners.size() << " corners";
            }
            ground->SetActive(false);  // Its search tree goes, and comes back with it.
        }
        ground->Destroy();
        Frames(1);
    }
}

TEST_F(PhysicsTest, ABallRollsOverAMeshJustLaidAsOverOneLaidBefore) {
    // A flat grid of many triangles, whose seams take a while to find: the steps right after it is
    // laid must smooth the ball's way over them as well as later ones do, to the bit.
    constexpr int CELLS = 150;
    constexpr float CELL = 0.5f;
    SceneObject* ground = Spawn(R"({"active": false, "MeshCollider": {}})");
    const auto mesh = ground->Get<MeshCollider>()->mesh = std::make_shared<Mesh>();
    for (int z = 0; z <= CELLS; ++z) {
        for (int x = 0; x <= CELLS; ++x) mesh->positions.emplace_back(x * CELL, 0, z * CELL);
    }
    Mesh::Indices& indices = mesh->subMeshes.emplace_back();
    for (uint32_t z = 0; z < CELLS; ++z) {
        for (uint32_t x = 0; x < CELLS; ++x) {
            // A row holds CELLS + 1 = 151 corners. The cell at x = 2, z = 1 starts at corner 153,
            // and the one ahead of it along z is 304. The order of the indices makes both
            // triangles face up.
            const uint32_t corner = z * (CELLS + 1) + x;
            const uint32_t ahead = corner + CELLS + 1;
            indices.insert(indices.end(),
                           {corner, ahead, corner + 1, corner + 1, ahead, ahead + 1});
        }
    }
    std::vector<Vec3> ends;
    for (int round = 0; round < 2; ++round) {
        Body* ball = Ball({1.1f, 0.5f, 1.3f}, {6, 0, 4});
        ball->useGravity = true;
        ground->SetActive(true);  // The second time its tree and seams are still kept.
        Frames(30);
        ends.push_back(ball->Object()->Position());
        ball->Object()->Destroy();
        ground->SetActive(false);
        Frames(1);
    }
    EXPECT_GT(ends[0].x, 2.5f);
    EXPECT_NEAR(ends[0].y, 0.5f, 0.05f);
    // The comparison is exact, so both rounds must run the same steps from the same start; the old
    // ball is destroyed and a frame passes before the next one is laid out.
    EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(PhysicsTest, ATriggerThatEndsItselfHearsOfNoFurtherBodies) {
    // A handle is kept rather than a plain pointer, because the test asks at the end whether the
    // zone is gone.
    const Handle<TouchLog> zone = Zone();
    int entries = 0;
    zone->onEnter = [&] {
        ++entries;
        zone->Object()->SetActive(false);
        zone->Object()->Destroy();
    };
    // Both balls reach 0.4 m into the zone from opposite sides without touching each other, so two
    // entries are due in the same step and the first one's callback ends the zone before the
    // second.
    Ball({-0.6f, 0, 0});
    Ball({0.6f, 0, 0});
    Frames(3);
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(zone);
}

TEST_F(PhysicsTest, RaysSeeWhatWasJustPlacedAndSelectByLayerAndKind) {
    SceneObject* floor = Spawn(R"({"layer": "Ground", "BoxCollider": {"center": [0, -0.5, 0]}})");
    floor->SetPosition({0, -4, 0});
    Zone();
    const Vec3 above(0, 3, 0);
    // No frame runs in this test, so each query must see the positions and switches just written.
    // The zone's top at 0.5 is 2.5 below the start; with triggers ignored, the ray goes on to the
    // floor's top at -4.
    EXPECT_NEAR(Physics::Raycast(above, -UP, 20)->distance, 2.5f, 0.01);
    const auto solid = Physics::Raycast(above, -UP, 20, LayerMask::All(), Triggers::Ignore);
    EXPECT_EQ(solid->collider->Object(), floor);
    EXPECT_NEAR(solid->point.y, -4, 0.01);
    // From a height of 3, a ray of length 6 ends at -3, one metre short of the floor.
    EXPECT_FALSE(Physics::Raycast(above, -UP, 6, LayerMask::Of({"Ground"})));
    floor->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(above, -UP, 20, LayerMask::Of({"Ground"})));
}

}  // namespace

}  // namespace kerfu
