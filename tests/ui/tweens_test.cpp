/*
 * Drives tweens through their playback modes, callbacks, grouped showing and hiding, and a trigger
 * with a cooldown, and reads the outcome from the scene objects they change. Some tests step a
 * tween by hand with UpdateTween or SetProgress, which makes each value exact. The others let
 * frames or seconds pass, so the order of updates and the moment of completion are covered too.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout/layout_driver.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/ui_test.h"
#include "ui/tweens/tween_kinds.h"
#include "ui/tweens/tween_set.h"

namespace kerfu {
namespace {

class TweensTest : public UITest {
public:
    /// Its object's x is its value.
    static BaseTween* Slide(std::string_view mode) {
        // Doubled braces are fmt's escape for literal ones; the single `{}` takes the mode.
        return Spawn(fmt::format(R"({{"TweenPosition": {{"to": [1, 0, 0], "mode": "{}"}}}})", mode))
            ->Get<BaseTween>();
    }
};

TEST_F(TweensTest, EachModeResolvesItsEnds) {
    struct Case {
        const char* mode;
        bool forward;
        std::vector<float> values;
        bool playsOn;
    };
    // Each step is 0.7 of the range, so the second passes an end: going forward, 1.4 is held at 1
    // by Once, wraps to 0.4 in Loop and turns back to 0.6 in PingPong. Backward, Loop goes to 0.3,
    // and then -0.4 wraps to 0.6.
    for (const Case& each : std::vector<Case>{{"Once", true, {0.7f, 1}, false},
                                              {"Once", false, {0.3f, 0}, false},
                                              {"Loop", true, {0.7f, 0.4f}, true},
                                              {"Loop", false, {0.3f, 0.6f, 0.9f}, true},
                                              {"PingPong", true, {0.7f, 0.6f, 0.1f, 0.8f}, true},
                                              {"PingPongOnce", true, {0.7f, 0.6f, 0.1f}, false}}) {
        BaseTween* tween = Slide(each.mode);
        tween->Reset(each.forward);
        for (const float value : each.values) {
            tween->UpdateTween(0.7f);
            EXPECT_NEAR(tween->Object()->LocalPosition().x, value, 1e-4f) << each.mode;
        }
        EXPECT_EQ(tween->IsPlaying(), each.playsOn) << each.mode;
    }
}

TEST_F(TweensTest, ACallbackMayStopOrDestroyTheTweensThatComeNext) {
    BaseTween* survivor = Slide("Loop");
    BaseTween* destroyed = Slide("Loop");
    BaseTween* stopped = Slide("Loop");
    BaseTween* first = Slide("Once");
    // Short, so that the callback comes within the two frames run below.
    first->duration = 0.01f;
    first->Listen(first->onTweenStop, [&] {
        stopped->Stop();
        destroyed->Object()->Destroy();
    });
    Frames(2);
    EXPECT_EQ(stopped->Progress(), 0);
    // The survivor advanced once in each of the two frames: losing its neighbours made it neither
    // skip nor repeat an update.
    EXPECT_FLOAT_EQ(survivor->Progress(), 2 * FRAME_SECONDS);
}

TEST_F(TweensTest, ASetShowsAndHidesWithOneCompletionEach) {
    SceneObject* object =
        Add(R"({"CanvasGroup": {}, "TweenSet": {"tweens": ".", "disableOnHide": true},
        "TweenGroupAlpha": {"from": 0, "duration": 0.2}, "TweenScale": {"from": 0, "duration": 0.4},
        "TweenRotation": {"mode": "Loop"}})");
    auto* set = object->Get<TweenSet>();
    EXPECT_FALSE(object->IsActive());
    int completions = 0;
    set->Show([&] { ++completions; });
    // At 0.3 s the alpha (0.2 s) is done and the scale (0.4 s) is not, so no completion is due
    // yet. The looping rotation has no end and must not hold the completion back.
    RunFor(0.3f);
    EXPECT_EQ(object->Get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(completions, 0);
    RunFor(0.2f);
    EXPECT_EQ(completions, 1);
    set->Hide([&] { ++completions; });
    RunFor(0.3f);
    EXPECT_EQ(object->Get<CanvasGroup>()->alpha, 0);
    RunFor(0.2f);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(TweensTest, ATriggerKeepsItsCooldownFromTheStartOfTheGame) {
    SceneObject* object = Spawn(R"({"TweenScale": {"playOnAwake": false},
                                    "TweenTrigger": {"tweenTargets": ".", "cooldown": 2}})");
    // The messages go out at 1.5, 3 and 4.5 s. The first comes less than 2 s after the start, the
    // second fires, and the third is only 1.5 s after that one.
    for (const bool fires : {false, true, false}) {
        RunFor(1.5f);
        object->SendMessage("Fire");
        EXPECT_EQ(object->Get<BaseTween>()->IsPlaying(), fires);
    }
}

TEST_F(TweensTest, KindsWriteTheirProperties) {
    SceneObject* object = Add(R"({"UIRect": {"anchor": "Left"}, "LayoutElement": {},
        "TweenPosition": {"from": [10, 0, 0], "to": [0, 20, 4], "toIsOffset": true},
        "TweenLayoutElement": {"to": {"priority": 4}},
        "MeshRenderer": {"mesh": "Models/Boulder"}, "BlendShapeMesh": {"shapes": "Models/Star"},
        "TweenBlendShape": {"blendShape": ".", "to": 10}})");
    for (BaseTween* tween : object->GetAll<BaseTween>()) tween->SetProgress(0.5f);
    // The end is an offset from `from`, so it is (10, 20, 4) and halfway is (10, 10, 2).
    EXPECT_THAT(object->Get<UIRect>()->AnchoredPosition(), IsAt(10, 10));
    EXPECT_EQ(object->LocalPosition().z, 2);
    EXPECT_EQ(object->Get<LayoutElement>()->priority, 2);
    const Vec3 halfway = (Mesh::LoadResource("Models/Boulder")->positions[0] +
                          Mesh::LoadResource("Models/Star")->positions[0]) /
                         2.0f;
    EXPECT_THAT(object->Get<MeshRenderer>()->mesh->positions[0], IsAt(halfway.x, halfway.y));
}

}  // namespace
}  // namespace kerfu
