/*
 * Checks the logic that scenes are wired up with: time scaling, pooled effects, trigger zones,
 * messages, wrapped particles and a view that frames its target. Most tests spawn a small object
 * tree from JSON, act on it, step the game and read the result. Two use the full run fixture,
 * because they need its game manager and effects manager. Calls made by method name end up in a
 * `Notebook`, whose lines show which ones arrived and in what order.
 */
#include "core/game_manager.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "gameplay/effects/fx_manager.h"
#include "gameplay/logic/time_scale_controller.h"
#include "gameplay/logic/triggered_message.h"
#include "support/run_test.h"

namespace kerfu {
namespace {

using testing::ElementsAre;

// A receiver for calls by name. `Declare` registers both methods, and the names given there must
// match those written in the JSON of the tests below.
class Notebook : public Component {
public:
    static void Declare(Fields<Notebook>& type) {
        type.Method("Note", &Notebook::Note).Method("NoteNumber", &Notebook::NoteNumber);
    }

    void Note(const std::string& line) { lines.push_back(line); }
    void NoteNumber(int number) { Note(std::to_string(number)); }

    std::vector<std::string> lines;
};

KERFU_COMPONENT(Notebook);

using SceneLogic = GameTest;

TEST_F(SceneLogic, TheTimeButtonsAndTheSlowMotionRunOnRealTime) {
    auto& clock = *Spawn(R"({"TimeScaleController": {}})")->Get<TimeScaleController>();
    clock.SlowButtonDown();
    RunFor(1);
    EXPECT_NEAR(Time::Scale(), 0.25f, 0.04);
    clock.SlowButtonUp();
    Frames();
    EXPECT_EQ(Time::Scale(), 1);

    clock.SetTimescale(0.25f, 1.5f);
    // The durations add up. The slow scale still holds at 0.25 + 1.5 = 1.75 seconds; 0.117 later,
    // a straight return over 0.25 seconds has reached 0.25 + 0.75 * 0.117 / 0.25 = 0.6; after 0.2
    // more it is back at 1.
    for (const auto& [seconds, scale] :
         {std::pair(0.25f, 0.25f), {1.5f, 0.25f}, {0.117f, 0.6f}, {0.2f, 1.0f}}) {
        RunFor(seconds);
        EXPECT_NEAR(Time::Scale(), scale, 0.06);
    }

    // One frame is far longer than this duration, so the scale must stop at exactly 0 and not pass
    // below it.
    clock.manualDuration = 0.001f;
    clock.SlowButtonDown();
    Frames();
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(RunTest, TheDirectorsSlowMotionHoldsAlsoAcrossAPause) {
    GameManager::instance->ToggleTimeSlow(true);
    RunFor(3);
    EXPECT_NEAR(Time::Scale(), 0.2f, 1e-3);
    GameManager::instance->Pause();
    Frames(2);
    EXPECT_EQ(Time::Scale(), 0);
    GameManager::instance->UnPause();
    Frames(2);
    // Leaving the pause restores the slow scale and not the normal 1.
    EXPECT_NEAR(Time::Scale(), 0.2f, 1e-3);
}

TEST_F(RunTest, EffectsAreHandedOutInTurnAndLoseAnEarlierTint) {
    FXManager& effects = *FXManager::instance;
    const auto next = [&] { return effects.CreateFX(FXType::RockFX, {}, {}, UP); };
    ParticleSystem* first = next();
    first->startColor = Color::Black();
    EXPECT_NE(next(), first);
    EXPECT_NE(next(), first);
    // Three systems take turns for this effect, so the fourth request comes round to the first,
    // and its black tint must be gone.
    EXPECT_EQ(next(), first);
    EXPECT_EQ(first->startColor, Color::White());
    EXPECT_EQ(effects.CreateFX(FXType::None, {}, {}), nullptr);
}

TEST_F(SceneLogic, AZoneCountsABodyOnceAndMayFireOnlyOnce) {
    SceneObject* zone = Spawn(R"({"BoxCollider": {"trigger": true, "size": 4}, "Notebook": {},
        "TriggerZone": {"detectionLayer": "all", "detectOnlyOnce": true,
            "onOccupied": {"call": "Note", "with": "occupied"},
            "onEnter": {"call": "Note", "with": "enter"},
            "onExit": {"call": "Note", "with": "exit"},
            "onVacant": {"call": "Note", "with": "vacant"}}})");
    // Two spheres on one body: both touching the zone must still count as a single visitor.
    SceneObject* visitor = Spawn(R"({"Body": {"kinematic": true},
        "SphereCollider": [{}, {"center": [-1, 0, 0]}]})");
    const auto& lines = zone->Get<Notebook>()->lines;
    const auto moveTo = [&](float x) {
        visitor->SetPosition(RIGHT * x);
        Frames(4);
    };
    moveTo(0);
    // The zone reaches from -2 to 2. At 3 the first sphere has left, but the second sits at 2, on
    // the edge, so the body is still inside.
    moveTo(3);
    EXPECT_THAT(lines, ElementsAre("occupied", "enter"));
    moveTo(9);
    // Coming back adds no lines, because the zone detects only once.
    moveTo(0);
    EXPECT_THAT(lines, ElementsAre("occupied", "enter", "exit", "vacant"));
    zone->SetActive(false);
    zone->SetActive(true);
    moveTo(0);
    // Switching the zone off and on lets it detect once more, and "occupied" and "enter" bring the
    // 4 lines to 6.
    EXPECT_EQ(lines.size(), 6u);
}

TEST_F(SceneLogic, AMessageWaitsForItsTargetAndABadNumberSendsNothing) {
    SceneObject* sender = Spawn(R"({
        "TriggeredMessage": {"forceDeliverWhenPossible": true, "messages": [
            {"targetObject": "Book", "functionName": "NoteNumber", "paramType": "Int", "param": "1x"},
            {"targetObject": "Book", "functionName": "NoteNumber", "paramType": "Int", "param": "12"}]},
        "children": [{"name": "Book", "active": false, "Notebook": {}}]})");
    sender->Get<TriggeredMessage>()->SendAllMessages();
    Frames(2);
    // The book is still inactive, so the messages wait instead of being lost.
    EXPECT_THAT(sender->Find<Notebook>("Book")->lines, ElementsAre());
    sender->Find("Book")->SetActive(true);
    Frames(4);
    // "1x" is dropped as a whole, not read as 1, and does not hold up the message after it.
    EXPECT_THAT(sender->Find<Notebook>("Book")->lines, ElementsAre("12"));
}

TEST_F(SceneLogic, BoundedParticlesWrapAroundTheirBox) {
    auto& dust = *Spawn(R"({"ParticleSystem": {"boxSize": 4, "speed": 0, "lifetime": 9},
                            "BoundedParticleSystem": {}})")
                      ->Get<ParticleSystem>();
    dust.Emit(1);
    // The box reaches 2 to each side of the centre. Whatever is outside moves by a full box size:
    // 2.1 - 4 = -1.9 and -2.5 + 4 = 1.5, while 1 is inside and stays. With a speed of 0 nothing
    // else moves the particle.
    dust.Particles()[0].position = {2.1f, -2.5f, 1};
    Frames();
    EXPECT_LT(glm::distance(dust.Particles()[0].position, Vec3(-1.9f, 1.5f, 1)), 1e-4);

    // A flat box leaves its flat axis alone.
    dust.boxSize = {4, 0, 4};
    dust.Particles()[0].position = {2.1f, 3, 1};
    Frames();
    EXPECT_LT(glm::distance(dust.Particles()[0].position, Vec3(-1.9f, 3, 1)), 1e-4);
}

TEST_F(SceneLogic, ADynamicViewFramesItsTargetWithinItsLimits) {
    SceneObject* rig = Spawn(R"({"Camera": {}, "DynamicFOV": {"target": "Subject", "fovHeight": 8},
                                 "children": [{"name": "Subject", "position": [0, 0, 10]}]})");
    RunFor(2);
    EXPECT_NEAR(rig->Get<Camera>()->ViewHeightAt(10), 8, 0.01);
    rig->Child(0)->SetPosition({0, 0, -10});
    RunFor(2);
    // No angle can frame a target behind the camera, and the view comes to rest at 35.
    EXPECT_EQ(rig->Get<Camera>()->fieldOfView, 35);
}

}  // namespace

}  // namespace kerfu
