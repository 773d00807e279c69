/*
 * Drives an Animator built from JSON and checks its effect on Dial, a component whose fields and
 * methods are declared by name so that tracks and events can reach them. Time moves through Frames
 * and RunFor, or through Evaluate where the animator is disabled. The tests cover looping clips,
 * state graphs, blends and missing targets.
 */
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Dial : public Component {
public:
    static void Declare(Fields<Dial>& type) {
        type.Field("level", &Dial::level).Field("caption", &Dial::caption);
        type.Method("Ring", &Dial::Ring).Method("Vanish", &Dial::Vanish);
    }

    void Ring(int times) { rings += times; }
    // Destroys and deactivates the object in the middle of an animator's event, which the animator
    // has to survive.
    void Vanish() {
        Object()->Destroy();
        Object()->SetActive(false);
    }

    float level = 0;
    std::string caption;
    int rings = 0;
};
KERFU_COMPONENT(Dial);

using AnimationTest = GameTest;

TEST_F(AnimationTest, ALoopDrivesFieldsAndFiresEachEventOnceARound) {
    const auto* dial = Spawn(R"({"Dial": {}, "Animator": {"clip": {"loop": true,
        "tracks": {"Dial.level": [[0, 0], [1, 10]], "Dial.caption": [[0, "a"], [0.5, "b"]]},
        "events": [[0, "Ring", 1], [1, "Ring", 100]]}}})")
                           ->Get<Dial>();
    Frames(4, 0.0625f);
    EXPECT_FLOAT_EQ(dial->level, 2.5f);
    EXPECT_EQ(dial->caption, "a");
    Frames(40, 0.0625f);
    EXPECT_EQ(dial->caption, "b");
    // 44 frames of 1/16 second make 2.75 seconds. The event at 0 fires at 0, 1 and 2 seconds, and
    // the one at 1 fires at the end of two rounds: 3 * 1 + 2 * 100.
    EXPECT_EQ(dial->rings, 203);
}

TEST_F(AnimationTest, StatesFollowParametersAndAnEventMayEndItsObject) {
    const Handle<SceneObject> object = Spawn(R"({"Dial": {}, "Animator": {"unscaledTime": true,
        "graph": {"states": [{"name": "Idle"},
            {"name": "Pulse", "next": "Idle", "clip": {"tracks": {"scale": [[0, 2], [0.5, 1]]}}},
            {"name": "Close", "clip": {"events": [[0.2, "Vanish"], [0.2, "Ring", 1]]}}],
        "transitions": [{"to": "Close", "when": {"Closed": true}}]}}})");
    auto* animator = object->Get<Animator>();
    Time::SetScale(0);
    // No transition leads to Pulse, so the trigger enters the state by its name. The time scale is
    // 0, and unscaledTime is what lets the clip move.
    animator->SetTrigger("Pulse");
    Frames();
    EXPECT_GT(object->LocalScale().x, 1.9f);
    RunFor(0.6f);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetBool("Closed", true);
    // Runs past 0.2 seconds, where Vanish comes first while Ring is still due on the same object.
    RunFor(0.3f);
    EXPECT_FALSE(object);
}

TEST_F(AnimationTest, AZeroStepSamplesABlendWithoutEvents) {
    SceneObject* object = Spawn(R"({"Dial": {}, "Animator": {"enabled": false, "graph": {"states": [
        {"name": "Fly", "blendX": "X", "blendY": "Y", "blend": [
            {"at": [0, 0], "clip": {"tracks": {"rotation": [0, 350, 0], "position": [1, 2, 3]},
                                    "events": [[1, "Ring", 1]]}},
            {"at": [1, 0], "clip": {"tracks": {"rotation": [0, 50, 0]}}},
            {"at": [0, 1], "clip": {"tracks": {"rotation": [90, 0, 0]}}}]}]}}})");
    auto* animator = object->Get<Animator>();
    animator->SetFloat("X", 0.5f);
    animator->Play("Fly", 1);
    animator->Evaluate(0);
    // X = 0.5 weighs the first two clips equally. 350 degrees is the same as -10, so the mean with
    // 50 is 20; averaging the plain numbers would give 200.
    EXPECT_LT(Angle(object->LocalRotation(), FromEuler({0, 20, 0})), 0.01f);
    EXPECT_EQ(object->Get<Dial>()->rings, 0);

    object->SetLocalPosition(Vec3(0));
    animator->SetFloat("X", 1);
    animator->Play("Fly", 0);
    animator->Evaluate(0);
    EXPECT_EQ(object->LocalPosition(), Vec3(1, 2, 3)) << "from a clip that has no weight here";
}

TEST_F(AnimationTest, ATrackWithoutATargetIsReportedOnce) {
    Spawn(R"({"Animator": {"clip": {"tracks": {"Nope:scale": 2}}}})");
    // Reporting on each frame would leave three errors.
    Frames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nope:scale")));
}

}  // namespace
}  // namespace kerfu
