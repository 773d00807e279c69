/*
 * Sends a jointed doll down a generated slope and checks that its joints stay closed and its limbs
 * stay above the ground, at 60 and at 30 steps a second. BuildSlope must come first: it sets the
 * fixed step and makes the ground that the rays in Ride look for. Each Ride drops a new doll and
 * steps the physics by hand, while the widest gap and the count of limbs without ground add up in
 * the fixture, so a check covers the rides made before it.
 */
#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

constexpr float MAX_GAP = 0.15f;

/// A bumpy half-pipe that falls at 27 degrees.
std::shared_ptr<Mesh> BumpySlope(int rows) {
    constexpr uint32_t COLUMNS = 21;
    constexpr float CELL = 5;
    auto mesh = std::make_shared<Mesh>();
    Mesh::Indices& indices = mesh->subMeshes.emplace_back();
    for (uint32_t i = 0; i < rows * COLUMNS; ++i) {
        const float x = (static_cast<float>(i % COLUMNS) - 10) * CELL;
        // Row 0 lies at z = -75, uphill of the doll's start at z = 0; with 700 rows the slope ends
        // at (699 - 15) * 5 = 3420.
        const float z = (static_cast<float>(i / COLUMNS) - 15) * CELL;
        const float bank = std::max(std::abs(x) - 16, 0.0f);
        const float bump = 0.5f * std::sin(x * 0.7f + z * 0.13f) * std::cos(z * 0.45f);
        mesh->positions.emplace_back(x, -z * 0.5095f + bump + bank * bank * 0.1f, z);
        // The first row has no row before it to close a cell with, and in column 0, i - 1 would be
        // the far end of the row before.
        if (i < COLUMNS || i % COLUMNS == 0) continue;
        indices.insert(indices.end(), {i - COLUMNS - 1, i - 1, i, i - COLUMNS - 1, i, i - COLUMNS});
    }
    return mesh;
}

class Ragdoll : public GameTest, public testing::WithParamInterface<int> {
public:
    void BuildSlope(int rows) {
        Time::SetFixedStep(step);
        SceneObject* ground = Spawn(R"({"active": false, "layer": "Ground", "MeshCollider": {}})");
        ground->Get<MeshCollider>()->mesh = BumpySlope(rows);
        ground->SetActive(true);
    }

    /// Drops a new doll, runs `drive` on its chest before each step, and returns the chest's path.
    std::vector<Vec3> Ride(float seconds, const Vec3& velocity, auto drive) {
        SceneObject* doll = Spawn(R"({"template": "Game/Doll/Skeleton", "position": [0, 5, 0]})");
        const auto limbs = doll->GetAllInChildren<Body>();
        const auto joints = doll->GetAllInChildren<Joint>();
        EXPECT_EQ(limbs.size(), 15u);
        for (Body* limb : limbs) limb->velocity = velocity;
        limbs.front()->maxAngularVelocity = 13;

        std::vector<Vec3> path;
        for (float time = 0; time < seconds; time += step) {
            drive(*limbs.front(), time);
            Physics::Step(step);
            path.push_back(doll->Position());
            for (const Joint* joint : joints) widestGap = std::max(widestGap, joint->Gap());
            for (const Body* limb : limbs) {
                // A limb that sank through the mesh has the surface above it, so a ray straight
                // down finds nothing; each such limb counts once a step.
                stepsUnderGround +=
                    !Physics::Raycast(limb->CenterOfMass(), -UP, 500, groundLayer).has_value();
            }
        }
        // Switched off, so that the next ride's doll does not meet this one.
        doll->SetActive(false);
        return path;
    }

    /// The game's pushes, with hard steering toward the middle half of the time.
    static void Tumble(Body& chest, float time) {
        const SceneObject& object = *chest.Object();
        if (Repeat(time, 3) > 1.5f) {
            const float side = -Sign(object.Position().x);
            chest.AddForce(RIGHT * side * 1300.0f);
            chest.AddTorque(object.Up() * side * -40000.0f);
            chest.AddLocalTorque(RIGHT * 40000.0f);
        }
        const float speed = glm::length(chest.velocity);
        // Between 20 and 35 the push of 900 and the -990 below nearly cancel, so the doll coasts.
        chest.AddForce(speed > 35 ? Normalized(chest.velocity) * -1550.0f
                                  : FORWARD * (speed < 20 ? 2500.0f : 900.0f));
        chest.AddForce({0, -660, -990});
        chest.AddLocalTorque(RIGHT * Sign(object.Right().x) * 1000.0f);
    }

    const float step = 1.0f / static_cast<float>(GetParam());
    const LayerMask groundLayer = LayerMask::Of({"Ground"});
    float widestGap = 0;
    int stepsUnderGround = 0;
};

TEST_P(Ragdoll, HoldsTogetherDownALongSlopeTheSameWayTwice) {
    BuildSlope(700);
    const auto first = Ride(90, {0, 1.75f, 5}, Tumble);
    EXPECT_GT(first.back().z, 2000);
    EXPECT_LT(widestGap, MAX_GAP);
    EXPECT_EQ(stepsUnderGround, 0);
    // Compares the paths exactly, position by position, so a single differing rounding fails.
    EXPECT_TRUE(first == Ride(90, {0, 1.75f, 5}, Tumble));
}

TEST_P(Ragdoll, SurvivesBeingThrownAtTheGround) {
    BuildSlope(40);
    for (int i = 0; i < 40; ++i) {
        const Vec3 aim(Random::Range(-0.4f, 0.4f), -1, Random::Range(-1.0f, 0.5f));
        Ride(0.8f, Normalized(aim) * 50.0f, [](Body&, float) {});
    }
    EXPECT_LT(widestGap, MAX_GAP);
    EXPECT_EQ(stepsUnderGround, 0);
}

INSTANTIATE_TEST_SUITE_P(StepsPerSecond, Ragdoll, testing::Values(60, 30));

}  // namespace

}  // namespace kerfu
