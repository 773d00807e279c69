/*
 * Checks small scene components one by one: swaying and shaking, placement by screen shape,
 * animated meshes and materials, animation events, triggers, reuse, taps and spline handles. Each
 * test spawns its objects from JSON, steps the game and reads positions, materials or active
 * states. Relative names such as "../Lamp" in the JSON link the objects of one tree. Motion that
 * no single frame can prove is measured over many frames with `RangeOf`.
 */
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/window/screen.h"
#include "gameplay/camera/camera_shake.h"
#include "gameplay/spline/marlok_bezier_spline.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using Scenery = GameTest;

/// The least and the most that a measure reads over some frames.
Vec2 RangeOf(int frames, const std::function<float()>& measure) {
    // The reversed infinities make the first reading set both ends.
    Vec2 range(INFINITY, -INFINITY);
    for (int frame = 0; frame < frames; ++frame) {
        GameTest::Frames();
        // The measure runs twice a frame, so it must give the same answer when repeated.
        range = {std::min(range.x, measure()), std::max(range.y, measure())};
    }
    return range;
}

TEST_F(Scenery, WhatSwaysKeepsMovingWithinItsBounds) {
    struct Case {
        const char* json;
        // A plain function pointer, so the lambdas used here cannot capture anything.
        float (*measure)(const SceneObject&);
        Vec2 bounds;
    };
    const auto height = [](const SceneObject& object) { return object.Position().y; };
    // The bounds follow from the settings: 10 give or take 2 for the drift, 0 to 3 for the noise,
    // and 0.5 * 4 = 2 up to 4 for the torch.
    for (
        const Case& each : {
            Case{
                R"({"position": [0, 10, 0], "CameraDrift": {"xScale": 2, "yScale": 2, "zScale": 2}})",
                height,
                {8, 12}},
            Case{R"({"CameraNoise": {"heightScale": 3}})", height, {0, 3}},
            Case{R"({"TorchFlicker": {"minIntensity": 0.5}, "Light": {"intensity": 4},
                      "children": [{"name": "Glow"}]})",
                 [](const SceneObject& torch) { return torch.Get<Light>()->intensity; },
                 {2, 4}},
        }) {
        SCOPED_TRACE(each.json);
        const SceneObject& object = *Spawn(each.json);
        const Vec2 range = RangeOf(600, [&] { return each.measure(object); });
        EXPECT_GE(range.x, each.bounds.x);
        EXPECT_LE(range.y, each.bounds.y);
        // Standing still would satisfy the bounds, so a minimum of movement is required as well.
        EXPECT_GT(range.y - range.x, 0.5f);
    }
}

TEST_F(Scenery, ShakesAddUpAndDieAway) {
    SceneObject& rig = *Spawn(R"({"CameraShake": {}, "PerlinShake": {}})");
    auto& jolts = *rig.Get<CameraShake>();
    jolts.LittleShake(0.25f);
    jolts.BigShake(0.75f);
    rig.Get<PerlinShake>()->BigShake(1);
    EXPECT_EQ(jolts.shakeAmount, 4);

    float widestTurn = 0;
    // Returns how far the rig is from its origin and, on the side, records the widest turn, so one
    // run over the frames yields both.
    const auto shake = [&] {
        widestTurn = std::max(widestTurn, Angle(rig.Forward(), FORWARD));
        return glm::length(rig.Position());
    };
    EXPECT_GT(RangeOf(70, shake).y, 0.05f);
    EXPECT_GT(widestTurn, 0.1f);
    const Vec2 after = RangeOf(10, shake);
    // Equal ends mean that the rig did not move at all in these ten frames: the shakes have died
    // away.
    EXPECT_EQ(after.x, after.y);

    // Stepped by hand, without running frames: after 30 calls the amount is 2, half of the 4
    // above, and 33 more are enough to end the shake.
    for (int frame = 0; frame < 30; ++frame) jolts.TimeBasedShake();
    EXPECT_NEAR(jolts.shakeAmount, 2, 0.01);
    for (int frame = 0; frame < 33; ++frame) jolts.TimeBasedShake();
    EXPECT_FALSE(jolts.isRunning);
}

TEST_F(Scenery, ATrackerTrailsItsFormerParentAndOutlivesIt) {
    SceneObject* leader = Spawn(R"({"children": [{"TransformTracker": {}}]})");
    // A handle, unlike a bare pointer, can be asked afterwards whether the object still exists.
    const Handle<SceneObject> tracker = leader->Child(0);
    Frames();
    leader->SetPosition(RIGHT * 8.0f);
    Frames();
    leader->Destroy();
    Frames(3);
    ASSERT_TRUE(tracker);
    // The tracker has covered only part of the 8 units: it follows with a delay and stops when its
    // leader is gone.
    EXPECT_THAT(tracker->Position().x, testing::AllOf(testing::Gt(3.9f), testing::Lt(6.1f)));
}

TEST_F(Scenery, ASquareScreenTakesThePortraitPlacement) {
    Screen::SetSize(200, 100);
    const SceneObject& view = *Spawn(R"({"children": [
        {"Camera": {}, "OrientationController": {
            "portraitXForm": "../Tall", "portraitFOV": 70,
            "landscapeXForm": "../Wide", "landscapeFOV": 40}},
        {"name": "Tall", "position": [0, 5, 0]}, {"name": "Wide", "position": [5, 0, 0]}]})")
                                   ->Child(0);
    // The placement is already right before any frame has run; after the resize below it takes
    // one.
    EXPECT_EQ(view.Position(), Vec3(5, 0, 0));
    Screen::SetSize(200, 200);
    Frames();
    EXPECT_EQ(view.Position(), Vec3(0, 5, 0));
    EXPECT_EQ(view.Get<Camera>()->fieldOfView, 70);
}

TEST_F(Scenery, AFishBendsItsOwnCopyOfTheMeshSideways) {
    // Without noise the sway is regular, and its extent can be checked closely.
    const auto& fish = *Spawn(R"({"MeshRenderer": {"mesh": "Models/Pickups/Coin"},
                                  "FishAnimation": {"noiseStrength": 0}})")
                            ->Get<MeshRenderer>();
    // Taken before the first frame, while the renderer still uses the common mesh. The bending
    // later shows in `fish.mesh`, and this one must stay as it was.
    const std::shared_ptr<Mesh> shared = fish.mesh;
    const Vec3 rest = shared->positions[0];
    const Vec2 sway = RangeOf(400, [&] { return fish.mesh->positions[0].x - rest.x; });
    EXPECT_LT(glm::distance(sway, Vec2(-0.1f, 0.1f)), 0.001f);
    EXPECT_EQ(shared->positions[0], rest);
}

TEST_F(Scenery, RenderersShareAScrollingMaterialWhoseOffsetWraps) {
    SceneObject* river = Spawn(R"({
        "MaterialScrollController": {"mats": [{"mat": "Materials/Water", "uvAnimationRate": [-0.3, 0]}]},
        "children": [{"MeshRenderer": {}, "GetScrollMaterial": {}},
                     {"MeshRenderer": {}, "GetScrollMaterial": {}}]})");
    RunFor(4);
    const auto& material = river->Child(0)->Get<MeshRenderer>()->SharedMaterial();
    EXPECT_EQ(river->Child(1)->Get<MeshRenderer>()->SharedMaterial(), material);
    // 4 seconds at -0.3 make -1.2, which wraps to -0.2.
    EXPECT_NEAR(material->GetTextureOffset(Material::MAIN_TEXTURE).x, -0.2f, 0.01);
}

TEST_F(Scenery, AnOwnTextureScrollsOnlyWhileItIsSeen) {
    Screen::SetSize(16, 16);
    Spawn(R"({"Camera": {}})");
    auto& belt = *Spawn(R"({"position": [0, 0, 5], "ScrollingUVs": {},
        "MeshRenderer": {"mesh": "Models/Pickups/Coin", "material": "Materials/Lit"}})")
                      ->Get<MeshRenderer>();
    const auto offset = [&] {
        return belt.SharedMaterial()->GetTextureOffset(Material::MAIN_TEXTURE).x;
    };
    Frames(29);
    // Nothing has been drawn yet, so the texture has not moved.
    EXPECT_EQ(offset(), 0);
    ASSERT_TRUE(Engine::Draw());
    Frames();
    // The offset comes from the time gone by, not from the time in view: 29 + 1 frames at 60 a
    // second make 0.5, though the belt was drawn just once.
    EXPECT_NEAR(offset(), 0.5f, 0.02);
}

TEST_F(Scenery, AnAnimationStartsPartWayAndItsEventsReachTheirReceivers) {
    SceneObject* prop = Spawn(R"({
        "Animator": {"clip": {"length": 4, "events": [[1, "DisableObject"], [3, "SendObjectMessage", 0]]}},
        "AnimationTimeOffset": {"randomTime": false, "time": 0.5, "playbackSpeed": 2},
        "AE_DisableObject": {}, "AE_SendMessage": {"targetObjects": ["Switch"], "msgs": ["DisableObject"]},
        "children": [{"name": "Switch", "AE_DisableObject": {"self": false, "theObject": "../Lamp"}},
                     {"name": "Lamp"}]})");
    // The offset of 0.5 is a share of the clip, so it starts at 2 of its 4 seconds. At double
    // speed it stands at 2.8 after 0.4 seconds and at 3.2 after 0.6, passing the event at 3
    // between the two checks.
    RunFor(0.4f);
    EXPECT_TRUE(prop->Find("Lamp")->IsActive());
    RunFor(0.2f);
    // The event goes a long way: it sends message 0 to the switch, and that disables the lamp
    // instead of itself.
    EXPECT_FALSE(prop->Find("Lamp")->IsActiveSelf());
    // The event at 1 would have disabled the prop, but the clip started beyond it.
    EXPECT_TRUE(prop->IsActive());
}

TEST_F(Scenery, OnlyThePlayerTripsASwitchOrIsTeleported) {
    SceneObject* gate = Spawn(R"({"BoxCollider": {"trigger": true, "size": 4},
        "TriggerEnable": {"objectsToEnable": ["Exit"], "disableOnStart": true},
        "Teleport": {"refPoint": "Exit"}, "children": [{"name": "Exit", "position": [0, 50, 0]}]})");
    // The coin comes first, while the exit is still disabled; the player's visit switches it on.
    for (const std::string tag : {"Coin", "Player"}) {
        const SceneObject* visitor = Spawn(R"({"children": [{"tag": ")" + tag + R"(",
            "Body": {"kinematic": true}, "SphereCollider": {}}]})");
        Frames(4);
        EXPECT_EQ(gate->Find("Exit")->IsActive(), tag == "Player");
        // The tag and the body belong to the child, yet it is the visitor's root that is moved.
        EXPECT_EQ(visitor->Position().y, tag == "Player" ? 50 : 0);
    }
}

TEST_F(Scenery, AReusedObjectIsRestoredAndHidesItselfAgain) {
    SceneObject* burst = Spawn(R"({"TimedDisableOnEnable": {"delay": 1},
        "TransformSetLocalScale": {"localScale": 2}, "EnableChildrenOnEnable": {"disableList": ["Ash"]},
        "children": [{"name": "Flame", "active": false}, {"name": "Ash"}]})");
    for (int use = 0; use < 2; ++use) {
        burst->SetActive(true);
        // 0.9 and then 0.2 seconds lie on either side of the one-second delay.
        RunFor(0.9f);
        EXPECT_TRUE(burst->Find("Flame")->IsActive());
        EXPECT_FALSE(burst->Find("Ash")->IsActive());
        EXPECT_EQ(burst->LocalScale(), Vec3(2));
        // Undone on purpose, so that the second use has to switch the flame on again.
        burst->Find("Flame")->SetActive(false);
        RunFor(0.2f);
        EXPECT_FALSE(burst->IsActive());
    }
}

TEST_F(Scenery, AClickableObjectAnswersOnlyATapOnItself) {
    Screen::SetSize(200, 200);
    Spawn(R"({"Camera": {}})");
    const SceneObject* bubble = Spawn(R"({"position": [0, 0, 10], "SphereCollider": {},
        "AE_DisableObject": {}, "ClickableSceneObject": {
            "messages": [{"targetObject": ".", "functionName": "DisableObject"}]}})");
    // The bubble is straight ahead, at the middle of the 200-pixel screen: a tap at 30 misses it
    // and one at 100 hits.
    for (const float x : {30.0f, 100.0f}) {
        for (const bool down : {true, false}) {
            // A frame passes before each event, so the press and the release are handled
            // separately.
            Frames();
            Input::Feed(FingerEvent{0, {x, 100}, down});
        }
        Frames();
        EXPECT_EQ(bubble->IsActive(), x != 100);
    }
}

TEST_F(Scenery, ASplineHandleIsNamedAfterItsNode) {
    SceneObject* path = Spawn(R"({"MarlokBezierSpline": {},
                                  "children": [{"MarlokBezierSplineHandle": {"index": 5}}]})");
    auto& handle = *path->Child(0)->Get<MarlokBezierSplineHandle>();
    handle.RefreshName();
    // The name carries the number of the node, 2, and not the handle's own index, 5.
    EXPECT_EQ(handle.Object()->Name(), "SplineNode[2]");
    EXPECT_EQ(handle.GetSpline(), path->Get<MarlokBezierSpline>());
}

}  // namespace
}  // namespace kerfu
