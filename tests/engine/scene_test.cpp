/*
 * Checks how scene objects live: hook order, physics steps, templates and copies, names, scene
 * loads, routines, events and reparenting. Tests build objects from JSON text with Spawn, move the
 * game on with Frames or RunFor, then compare fields or the journal with exact values. Probe is
 * the measuring instrument: its hooks write to the journal or raise counters, and its fields can
 * be set from JSON. Nothing but TakeJournal empties the journal, so tests that compare its whole
 * content take it after each stage.
 */
#include "engine/base/time.h"
#include "engine/scene/call.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::string> journal;

// Turns engine callbacks into something a test can compare. Hooks that run once per change go to
// the journal as text, while the per-frame ones only count, so that they don't flood it.
class Probe : public Component {
public:
    enum class Mood { Calm, Wild };

    // The strings are what JSON descriptions refer to: renaming one breaks the Spawn texts below,
    // and "Inner:Add" finds its target through the declared method.
    static void Declare(Fields<Probe>& type) {
        type.Field("number", &Probe::number)
            .Field("mood", &Probe::mood)
            .Field("partner", &Probe::partner)
            .Field("onPoke", &Probe::onPoke)
            .Method("Add", &Probe::Add);
    }

    void Add(int amount) { number += amount; }
    void Note(const std::string& what) { journal.push_back(Object()->Name() + " " + what); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { ++updates; }
    void OnFixedUpdate() override { ++steps; }
    // Tests the handle at the moment of disabling, so the note shows whether the partner still
    // existed then. The scene unloading test relies on this wording.
    void OnDisable() override { Note(partner ? "disable, partner alive" : "disable"); }
    void OnDestroy() override { Note("destroy"); }

    int number = 0;
    Mood mood = Mood::Calm;
    Handle<Probe> partner;
    Calls onPoke;
    int updates = 0;
    int steps = 0;
};
KERFU_COMPONENT(Probe);

class EarlyProbe : public Probe {
public:
    // Takes over Probe's declared fields, so "number" works here too. The order of -1 puts its
    // create, enable and start before a plain Probe's, even one on its parent.
    static void Declare(Fields<EarlyProbe>& type) { type.Extends<Probe>().Order(-1); }
};
KERFU_COMPONENT(EarlyProbe);

// Leaves the journal empty, so the next call returns only what was noted in between.
std::vector<std::string> TakeJournal() {
    return std::exchange(journal, {});
}

using SceneTest = GameTest;

TEST_F(SceneTest, HooksRunByOrderThenParentsFirstAndWaitForActivation) {
    SceneObject* parent = Spawn(R"({"name": "A", "active": false, "Probe": {}, "children": [
        {"name": "B", "Probe": {"enabled": false}}, {"name": "C", "EarlyProbe": {"number": 3}}]})");
    // An inactive parent holds back even OnCreate, for its children too.
    Frames();
    EXPECT_THAT(TakeJournal(), ElementsAre());

    parent->SetActive(true);
    // C comes first by its order, though it is the last child. B is created because its object is
    // now active, but not enabled, since its component is switched off.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("C create", "C enable", "A create", "A enable", "B create"));
    Frames(2);
    // OnStart waits for a frame instead of running within SetActive. That first frame also
    // updates, hence 2 updates after two frames.
    EXPECT_THAT(TakeJournal(), ElementsAre("C start", "A start"));
    EXPECT_EQ(parent->Get<Probe>()->updates, 2);
    EXPECT_EQ(parent->Find<Probe>("B")->updates, 0);

    const Handle<Probe> handle = parent->Find<Probe>("C");
    parent->Destroy();
    Frames();
    // Disabling goes through the whole tree before anything is destroyed. B was never enabled, so
    // it gets a destroy without a disable.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A disable", "C disable", "C destroy", "A destroy", "B destroy"));
    Spawn(R"({"Probe": {}, "children": [{"Probe": {}}, {"Probe": {}}]})");  // Reuses the slots.
    // Three new objects have replaced the three destroyed, and the old handle must not take one of
    // them for C.
    EXPECT_FALSE(handle);
}

TEST_F(SceneTest, PhysicsStepsFollowScaledTime) {
    const Probe* probe = Spawn(R"({"Probe": {}})")->Get<Probe>();
    // One step per frame at normal speed. The long run would reveal rounding that adds up to a
    // step lost or gained.
    Frames(600);
    EXPECT_EQ(probe->steps, 600);
    Time::SetScale(0.5f);
    Frames(60);
    // At half speed 60 frames make 30 steps: 600 + 30 = 630. At scale 0 the count stands still.
    EXPECT_EQ(probe->steps, 630);
    Time::SetScale(0);
    Frames(60);
    EXPECT_EQ(probe->steps, 630);
}

TEST_F(SceneTest, NestedTemplatesTakeOverridesAndCopiesKeepTheirOwnReferences) {
    const SceneObject* original = Spawn(R"({"name": "Outer", "children": [{
        "template": "SceneTest/Pair",
        "Probe": {"mood": "Wild", "onPoke": {"call": "Inner:Add", "with": 5}},
        "overrides": {"Inner": {"Probe": {"number": 7}}}}]})");
    SceneObject* copy = Instantiate(original, {0, 0, 10}, FromEuler({0, 90, 0}));

    const auto* pair = copy->Require<Probe>("Pair");
    const auto* inner = copy->Require<Probe>("Pair/Inner");
    // Adds 5 to the 7 set by the override, giving 12 below. Had the copied call still led to the
    // original's Inner, the copy's number would have stayed at 7.
    Invoke(pair->onPoke);
    EXPECT_EQ(copy->Name(), "Outer(Clone)");
    EXPECT_EQ(pair->mood, Probe::Mood::Wild);
    EXPECT_EQ(pair->partner.Get(), inner);
    EXPECT_EQ(inner->partner.Get(), pair);
    EXPECT_EQ(inner->number, 12);
    // One unit from the copy's root at z = 10, so the child has moved and turned with it. The
    // tolerance allows for rounding in the rotation.
    EXPECT_LT(glm::distance(inner->Object()->Position(), Vec3(0, 0, 9)), 1e-5f);
}

TEST_F(SceneTest, CopiesKeepTagsAndLayersAndChangeThemAlone) {
    SceneObject* original = Spawn(R"({"tag": "Lava", "layer": "Hazard", "children": [
        {"name": "Plain"}, {"name": "Marked", "tag": "Player", "layer": "Pickup"}]})");
    SceneObject* copy = Instantiate(original);
    SceneObject* marked = copy->Require("Marked");
    EXPECT_EQ(copy->Tag(), "Lava");
    EXPECT_EQ(copy->Layer(), Layers::Find("Hazard"));
    // A child that names neither gets its parent's layer but not its tag.
    EXPECT_EQ(copy->Require("Plain")->Tag(), "");
    EXPECT_EQ(copy->Require("Plain")->Layer(), Layers::Find("Hazard"));
    EXPECT_EQ(marked->Tag(), "Player");
    EXPECT_EQ(marked->Layer(), Layers::Find("Pickup"));

    marked->SetTag("Lava");
    copy->SetTag("");
    // The highest index below COUNT, and so the edge of the range.
    copy->SetLayer(Layers::COUNT - 1);
    EXPECT_EQ(marked->Tag(), "Lava");
    EXPECT_EQ(copy->Tag(), "");
    EXPECT_EQ(copy->Layer(), Layers::COUNT - 1);
    EXPECT_EQ(original->Tag(), "Lava");
    EXPECT_EQ(original->Layer(), Layers::Find("Hazard"));
    EXPECT_EQ(original->Require("Marked")->Tag(), "Player");
}
TEST_F(SceneTest, CopiesShareNamesThatOutliveTheOriginalAndChangeAlone) {
    SceneObject* original = Spawn(R"({"name": "Ledge of the long drop", "children": [
        {"name": "Rock"}, {"name": "Rock"}, {"name": ""}, {"name": "Rock of a name too long to sit in a string"}]})");
    SceneObject* copy = Instantiate(original);
    SceneObject* other = SceneObject::Create("Rock");
    // With the original gone after the next frame, the copy's names can't lean on its objects.
    original->Destroy();
    Frames();

    EXPECT_EQ(copy->Name(), "Ledge of the long drop(Clone)");
    ASSERT_EQ(copy->ChildCount(), 4);
    EXPECT_EQ(copy->Child(0)->Name(), "Rock");
    EXPECT_EQ(copy->Child(1)->Name(), "Rock");
    EXPECT_EQ(copy->Child(2)->Name(), "");
    EXPECT_EQ(copy->Child(3), copy->Find("Rock of a name too long to sit in a string"));
    // Among children of the same name, Find gives the first, so renaming that one below makes the
    // second the answer.
    EXPECT_EQ(copy->Find("Rock"), copy->Child(0));

    copy->Child(0)->SetName("Boulder");
    EXPECT_EQ(copy->Child(0)->Name(), "Boulder");
    EXPECT_EQ(copy->Child(1)->Name(), "Rock");
    EXPECT_EQ(other->Name(), "Rock");
    EXPECT_EQ(copy->Find("Rock"), copy->Child(1));
    // A name that no object holds any longer is held afresh.
    copy->Child(1)->SetName("");
    other->Destroy();
    Frames();
    EXPECT_EQ(SceneObject::Create("Rock")->Name(), "Rock");
    EXPECT_EQ(copy->Path() + "/" + copy->Child(0)->Name(), copy->Child(0)->Path());
}

TEST_F(SceneTest, MalformedDescriptionsNameThePlace) {
    // Each description has one mistake, paired with a piece of the message it must give. Places
    // are spelled with object names, as in /children/B, not with indices.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "B", "Nope": {}}]})", "at /children/B/Nope: unknown component"},
        {R"({"Probe": {"nope": 1}})", "at /Probe/nope: unknown field"},
        {R"({"Probe": {"partner": "Nope"}})", "\"Nope\" leads nowhere"},
        {R"({"Probe": {"number": "x"}})", "expected a whole number"},
        {R"({"Probe": {"mood": "Nope"}})", "not one of the choices"},
        {R"({"Probe": {"onPoke": "Nope"}})", "declares the method Nope"},
        {R"({"template": "Nope"})", "no such template"},
        {R"({"name": )", "line 1"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Spawn(each.first); },
                    ThrowsMessage<ResourceError>(HasSubstr(each.second)));
    }
}

TEST_F(SceneTest, HeldSceneWaitsAndSurvivorsOutliveIt) {
    const Handle<SceneObject> passing = SceneObject::Create("Passing");
    const Handle<SceneObject> lasting = SceneObject::Create("Lasting");
    Scenes::KeepAcrossLoads(lasting);
    const auto load = Scenes::Load("SceneTest/One");
    // While held, the load isn't done, the old objects live on and no hook of the new scene has
    // run. The check needs a journal that is empty when the test begins.
    load->allowActivation = false;
    Frames(3);
    EXPECT_TRUE(passing && !load->isDone && journal.empty());

    load->allowActivation = true;
    Frames();
    EXPECT_TRUE(!passing && lasting && load->isDone);

    // Drops the notes of the first load, so that the second starts with the unloading of the scene
    // already there.
    TakeJournal();
    Scenes::Load("SceneTest/One");
    Frames();
    // Only the first three notes are compared, as the newly loaded scene adds its own. Both probes
    // are disabled before either is destroyed, which is why One still sees its partner.
    EXPECT_THAT(std::vector(journal.begin(), journal.begin() + 3),
                ElementsAre("One disable, partner alive", "Two disable", "One destroy"));
}

// Counts before it waits, so the first increment happens as soon as the routine starts.
Routine Count(Probe* probe, int times) {
    for (int i = 0; i < times; ++i) {
        ++probe->number;
        co_await NextFrame();
    }
}

// Awaits a routine in both ways, directly and as one started on the probe; either must finish
// before the next line runs.
Routine CountTwice(Probe* probe) {
    co_await Count(probe, 2);
    co_await probe->StartRoutine(Count(probe, 2));
    co_await Seconds(1);
    probe->number = -1;
}

TEST_F(SceneTest, RoutinesNestWaitAndEndWithTheirObject) {
    auto* probe = Spawn(R"({"Probe": {}})")->Get<Probe>();
    const RoutineHandle routine = probe->StartRoutine(CountTwice(probe));
    EXPECT_EQ(probe->number, 1);
    RunFor(1);
    // The two counts give 2 + 2 = 4. They take a few frames, so the one-second wait begins late
    // and is still running here; the extra 0.2 seconds let it end.
    EXPECT_EQ(probe->number, 4);
    RunFor(0.2f);
    EXPECT_EQ(probe->number, -1);
    EXPECT_FALSE(routine.IsRunning());

    // Starting takes the number from -1 to 0 at once. Deactivating ends the routine for good, so
    // activating again and running five frames leaves it at 0.
    probe->StartRoutine(Count(probe, 100));
    probe->Object()->SetActive(false);
    probe->Object()->SetActive(true);
    Frames(5);
    EXPECT_EQ(probe->number, 0);
}

// Destroying and deactivating its own object doesn't cut the routine short: it runs on to its next
// co_await and is never resumed from there.
Routine DestroySelf(Probe* probe) {
    co_await NextFrame();
    probe->Object()->Destroy();
    probe->Object()->SetActive(false);
    probe->Note("still safe");
    co_await NextFrame();
    probe->Note("never");
}

TEST_F(SceneTest, ObjectsMayEndInsideTheirOwnRoutinesAndEvents) {
    Event<int> event;
    const Handle<Probe> probe = Spawn(R"({"name": "A", "Probe": {}})")->Get<Probe>();
    probe->Listen(event, &Probe::Add);
    probe->StartRoutine(DestroySelf(probe));
    // Holds a raw pointer on purpose: only the guard keeps the call after the object's end from
    // using it.
    auto callback = Guarded(probe, [raw = probe.Get()] { raw->Note("never"); });
    event.Raise(2);
    EXPECT_EQ(probe->number, 2);
    Frames(3);
    event.Raise(2);
    callback();
    EXPECT_FALSE(probe || event.HasListeners());
    EXPECT_THAT(journal, testing::Contains("A still safe"));
    EXPECT_THAT(journal, testing::Not(testing::Contains("A never")));

    auto owned = std::make_unique<Event<>>();
    int calls = 0;
    const Subscription first = owned->Subscribe([&] { owned.reset(); });
    // Declared ahead of the second listener, which captures it by reference, and filled in only
    // after that.
    Subscription third;
    const Subscription second = owned->Subscribe([&] { third.Reset(), ++calls; });
    third = owned->Subscribe([&] { calls += 10; });
    // The first listener destroys the event in the middle of raising it. The second still runs,
    // making calls 1, and unsubscribes the third before its turn; otherwise the result would be
    // 11.
    owned->Raise();
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, SubscriptionsLastUntilDisabledOrUntilDestroyed) {
    Event<int> event;
    auto* probe = Spawn(R"({"Probe": {}})")->Get<Probe>();
    probe->Listen(event, &Probe::Add);
    // Weighted by ten to tell the two listeners apart: raising 1 gives 1 + 10 = 11 while both
    // listen.
    probe->ListenWhileEnabled(event, [probe](int amount) { probe->number += 10 * amount; });
    event.Raise(1);
    EXPECT_EQ(probe->number, 11);
    probe->SetEnabled(false);
    event.Raise(1);
    EXPECT_EQ(probe->number, 12);
    probe->SetEnabled(true);
    event.Raise(1);
    // Goes up by 1 and not 11, because enabling again doesn't bring back a subscription that
    // disabling ended.
    EXPECT_EQ(probe->number, 13);
    probe->Object()->Destroy();
    Frames(1);
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    auto* probe = Spawn(R"({"Probe": {}})")->Get<Probe>();
    // The partner was never set, so going through its handle fails inside the callback.
    probe->After(NextFrame(), [probe] { probe->partner->Add(1); });
    Frames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty handle")));
    EXPECT_EQ(probe->updates, 2);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    SceneObject* parent =
        Spawn(R"({"position": [1, 2, 3], "rotation": [20, 130, 40], "scale": 2})");
    SceneObject* child = Spawn(R"({"position": [5, 0, 0], "rotation": [350, 10, 275]})");
    // The parent is moved, turned and scaled by 2, so the child's local values must change to keep
    // its world position, rotation and scale of 1.
    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->Position(), Vec3(5, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(ToEuler(child->Rotation()), Vec3(350, 10, 275)), 1e-2f);
    EXPECT_EQ(child->WorldScale(), Vec3(1));
}

TEST_F(SceneTest, EveryPackagedTemplateLoads) {
    for (const std::string& path : Resources::List("", Templates::EXTENSION)) {
        // Pieces of scenes may refer to the rest of their scene, and are loaded with it.
        if (!path.starts_with("Scenes/")) Templates::Require(path);
    }
    for (int index = 0; index < 4; ++index) {
        // Holding activation back keeps the loaded scenes from taking over.
        Scenes::Load(index)->allowActivation = false;
        Frames();
    }
}

}  // namespace
}  // namespace kerfu
