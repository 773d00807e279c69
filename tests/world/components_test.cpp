#include "engine/base/time.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using WorldComponentsTest = GameTest;

MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 0.01f;
}

TEST_F(WorldComponentsTest, FollowersTrackATargetThatMoves) {
    SceneObject* rig = Spawn(R"({"children": [
        {"name": "Mark", "position": [0, 0, 8], "SetTransformPosition": {"otherObject": "../Dragged"}},
        {"name": "Dragged"},
        {"name": "Anchor"},
        {"name": "Beside", "OffsetFromOtherTransform": {"otherName": "Mark", "offset": [0, 1, 0]}},
        {"name": "Rope", "ScalingLengthLookAt": {"target": "../Mark", "anchor": "../Anchor",
                                                 "widthScale": 2, "lengthScale": 0.5}},
        {"name": "Loose", "ScalingLengthLookAt": {}},
        {"name": "Rigid", "Lookat": {"target": "../Mark"}},
        {"name": "Eased", "Lookat": {"target": "../Mark", "lockView": false}}]})");
    rig->Require("Mark")->SetPosition({8, 0, 0});
    Frames();
    EXPECT_THAT(rig->Require("Dragged")->Position(), IsNear(Vec3(8, 0, 0)));
    EXPECT_THAT(rig->Require("Beside")->Position(), IsNear(Vec3(8, 1, 0)));
    EXPECT_THAT(rig->Require("Rope")->LocalScale(), IsNear(Vec3(2, 1, 4)));
    EXPECT_THAT(rig->Require("Rope")->Forward(), IsNear(Vec3(1, 0, 0)));
    EXPECT_FALSE(rig->Require("Loose")->IsActive());
    EXPECT_THAT(rig->Require("Rigid")->Forward(), IsNear(Vec3(1, 0, 0)));
    EXPECT_NEAR(rig->Require("Eased")->Forward().x, 0.37f, 0.02f) << "a quarter of the way";
    RunFor(1);
    EXPECT_THAT(rig->Require("Eased")->Forward(), IsNear(Vec3(1, 0, 0)));
}

TEST_F(WorldComponentsTest, AnOscillatorSwingsThroughItsHeightAlsoWhilePaused) {
    const SceneObject* object = Spawn(
        R"({"position": [3, 0, 0], "OscillatingMover": {"height": 4, "posOffset": [0, 10, 0]}})");
    Time::SetScale(0);
    RunFor(0.5f);
    EXPECT_THAT(object->Position(), IsNear(Vec3(3, 12, 0)));
    RunFor(1);
    EXPECT_THAT(object->Position(), IsNear(Vec3(3, 8, 0)));
}

TEST_F(WorldComponentsTest, OneOfTheAlternativesShowsAtEachWaking) {
    SceneObject* object = Spawn(R"({"RandomObjectOnEnable": {"objects": ["A", "B"]},
        "children": [{"name": "A"}, {"name": "B"}]})");
    int timesA = 0;
    for (int i = 0; i < 20; ++i) {
        ASSERT_NE(object->Child(0)->IsActive(), object->Child(1)->IsActive());
        timesA += object->Child(0)->IsActive();
        object->SetActive(false);
        object->SetActive(true);
    }
    EXPECT_THAT(timesA, testing::AllOf(testing::Gt(0), testing::Lt(20)));
}

TEST_F(WorldComponentsTest, ATriggerSendsItsMessageOnlyForItsTag) {
    SceneObject* door = Spawn(R"({"BoxCollider": {"trigger": true, "size": 4},
        "TweenScale": {"to": 2, "duration": 0.1, "playOnAwake": false},
        "MessageTrigger": {"message": "Play", "targets": ["."]}})");
    Spawn(R"({"Body": {}, "SphereCollider": {}})");
    RunFor(0.3f);
    EXPECT_EQ(door->LocalScale(), Vec3(1));
    Spawn(R"({"tag": "Player", "Body": {}, "SphereCollider": {}})");
    RunFor(0.3f);
    EXPECT_EQ(door->LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace kerfu
