/*
 * Checks a Bezier spline's distance lookup, roll and length, and an object that follows it. The
 * first three tests call the spline directly, on nodes handed over through the fixture's helper.
 * The last one spawns a parent that holds the spline and a child that moves along it, then
 * compares world positions as frames pass.
 */
#include "gameplay/spline/marlok_bezier_spline.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

class SplineTest : public GameTest {
public:
    static MarlokBezierSpline* Spline(std::vector<MarlokBezierSpline::Node> nodes) {
        auto* spline = Spawn("{}")->Add<MarlokBezierSpline>();
        spline->SetNodes(std::move(nodes));
        return spline;
    }
};

TEST_F(SplineTest, FindsThePlaceAtADistance) {
    MarlokBezierSpline* spline = Spline({{}});
    spline->AddSegment({0, 0, 4}, {0, 0, 2});
    spline->AddSegment({0, 0, 10}, {0, 0, 7});
    EXPECT_FLOAT_EQ(spline->GetLength(), 10);
    EXPECT_FLOAT_EQ(spline->GetSmoothT(1, 0.3f), 0.3f);

    // The segments are 4 and 6 long. Distance 5 lies 1 into the second, so t is 1/6. Wrapped, 12
    // becomes 2, half of the first, and -3 becomes 7, half of the second. Without wrapping, the
    // distance is held to the spline's ends.
    const struct {
        float distance;
        bool wrap;
        int segment;
        float t;
    } cases[] = {{5, false, 1, 1 / 6.0f}, {12, false, 1, 1},   {12, true, 0, 0.5f},
                 {-3, false, 0, 0},       {-3, true, 1, 0.5f}, {1001, true, 0, 0.25f}};
    for (const auto& each : cases) {
        float t = -1;
        EXPECT_EQ(spline->GetSegmentAtDistance(each.distance, t, each.wrap), each.segment);
        EXPECT_FLOAT_EQ(t, each.t) << each.distance;
    }

    spline->RemoveSegments(0, 1);
    EXPECT_FLOAT_EQ(spline->GetLength(), 6);
}

TEST_F(SplineTest, ALoopWithoutLengthAnswersItsStart) {
    // Three nodes in one place make a length of 0, which leaves nothing to wrap by.
    for (const float distance : {1.0f, 0.0f, -1.0f}) {
        float t = -1;
        EXPECT_EQ(Spline({{}, {}, {}})->GetSegmentAtDistance(distance, t, true), 0);
        EXPECT_EQ(t, 0);
    }
}

TEST_F(SplineTest, RollsTheShorterWay) {
    // From 350 to 10 degrees the shorter way passes 360; a plain average would give 180.
    const auto* spline =
        Spline({{{0, 0, 0}, {0, 0, 1}, 350 * DEG_TO_RAD}, {{0, 0, 2}, {}, 10 * DEG_TO_RAD}});
    EXPECT_NEAR(spline->GetRollAngle(0, 0.5f) * RAD_TO_DEG, 360, 0.01f);
}

TEST_F(SplineTest, AFollowerRoundsABendAtAnEvenSpeed) {
    SceneObject* cart = Spawn(R"({
        "position": [100, 0, 0],
        "MarlokBezierSpline": {"nodes": [{"ctrlPos": [0, 0, 10]}, {"position": [10, 0, 10]}]},
        "children": [{"name": "Cart",
                      "MarlokSplineFollower": {"spline": "..", "speed": 6, "wrap": false}}]})")
                            ->Find("Cart");
    EXPECT_NEAR(cart->GetInParents<MarlokBezierSpline>()->GetLength(), 16.232f, 0.001f);
    // 26 steps of 0.6 cover 15.6 of 16.232, so the cart hasn't reached the end within this loop.
    for (int step = 0; step < 26; ++step) {
        const Vec3 before = cart->Position();
        Frames(6);
        EXPECT_NEAR(glm::distance(before, cart->Position()), 0.6f, 0.05f);
    }
    RunFor(1);
    EXPECT_EQ(cart->Position(), Vec3(110, 0, 10));
    EXPECT_NEAR(cart->Forward().x, 1, 0.001f);
}

}  // namespace
}  // namespace kerfu
