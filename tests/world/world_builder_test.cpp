/*
 * Drives a world builder along a small track and checks which sections it lays ahead, which it
 * drops behind and what its pools hold afterwards. A test typically loads the scene with a seed,
 * starts the build around a target and moves that target in z, while the builder adds, returns or
 * shifts sections as frames pass. The seed, the axiom, the rules hash and the section pool are
 * static members of WorldBuilder, so whatever shapes the first sections has to be set before
 * StartBuild. Load leaves room for that, whereas Start builds at once.
 */
#include <fmt/format.h>

#include "core/pool/object_pool.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "world/brasken_world_section.h"
#include "world/components/moving_section_prop.h"
#include "world/props/random_prop_field.h"
#include "world/world_test.h"

namespace kerfu {
namespace {

using namespace testing;

/// Notes each section as it is placed, with the pose of everything that its seed decides.
struct Chronicle {
    void Note(WorldSection* section) {
        SceneObject* object = section->Object();
        sections.push_back(
            fmt::format("{}{} {}", section->reversed ? "-" : "", object->Name(), section->seed));
        // The mover goes part of the way first, so that its recorded pose depends on its path as
        // well as on where it starts.
        object->Find<MovingSectionProp>("Path")->Advance(0.3f);
        for (const SceneObject* each : object->Descendants()) {
            if (each->Name() == "Stone" || each->Name() == "Mover")
                poses.push_back(each->WorldMatrix());
        }
    }

    std::vector<std::string> sections;
    std::vector<Mat4> poses;
    // Declared last, so both lists exist before a call can arrive, and the subscription is
    // destroyed before they are.
    Subscription subscription = WorldBuilder::onWorldSectionAdded.Subscribe(
        [this](WorldSection* section) { Note(section); });
};

TEST_F(WorldTest, ASeedGivesOneWorldAtAnyPaceAndFromAnyPool) {
    std::vector<Mat4> onFreshPools;
    for (const float pace : {3.0f, 40.0f}) {
        const Chronicle run;
        Start(42);
        TravelTo(900, pace);
        Frames(5);
        EXPECT_EQ(WorldBuilder::rules->hash, "23e857a43cd2204c789eaf5a6fdd55c0");
        EXPECT_THAT(std::vector(run.sections.begin(), run.sections.begin() + 4),
                    ElementsAre("A 1122627734", "-C 1101493307", "A 552593494", "-C 558871098"));
        // The first pass fills the reference and compares it with itself; the second, at 40 m a
        // frame instead of 3, is the real comparison.
        if (onFreshPools.empty()) onFreshPools = run.poses;
        // Without a least count, two empty lists would pass as equal.
        EXPECT_GT(run.poses.size(), 60u);
        EXPECT_TRUE(run.poses == onFreshPools);
        // A world from another seed uses the pools in between, so the next pass doesn't start from
        // fresh ones.
        Start(7);
        TravelTo(333);
    }
}

TEST_F(WorldTest, SectionsJoinComeAndGoAtTheirDistances) {
    Start(42);
    Frames(5);
    const auto* first = dynamic_cast<BraskenWorldSection*>(builder->GetFirstSection());
    const WorldSection* reversed = first->next;
    EXPECT_EQ(reversed, builder->GetLastSection());
    // A reversed section is joined on by its own endPoint, at z = 100 here, so its way out is the
    // other end, which GetEndPoint() returns.
    EXPECT_EQ(reversed->endPoint->Position(), first->endPoint->Position());
    EXPECT_EQ(reversed->GetEndPoint()->Position(), Vec3(6, -20, 150));
    EXPECT_TRUE(first->Object()->Find("Straight")->IsActive());
    EXPECT_FALSE(reversed->Object()->Find("Straight")->IsActive());
    EXPECT_LT(glm::distance(first->sectionDirection, glm::normalize(Vec3(-2, 20, -50))), 1e-5f);
    // The section falls from y = -20 to y = -40. At z = 500, far past its end, the line is held at
    // -40 and not extended, so y = 0 is 40 above it.
    EXPECT_EQ(first->GetHeightAboveYLine({0, 0, 500}), 40);
    EXPECT_EQ(builder->GetSectionAtWorldZ(99), first);

    // The chain ends at z = 150. With the target at 10 that is 140 m ahead, which is still enough;
    // at 10.1 it is 139.9 m, and another section is laid.
    TravelTo(10);
    EXPECT_EQ(builder->GetLastSection(), reversed);
    TravelTo(10.1f);
    EXPECT_NE(builder->GetLastSection(), reversed);
    // Drawn, the first section's baked light is held on the device alone; once the section is
    // passed, it waits in the cache again until it is laid, and comes back the same.
    const std::shared_ptr<Mesh> baked = first->Object()->Require<MeshRenderer>("Bake_0")->mesh;
    baked->Restore();
    const std::vector<Vec3> drawn = baked->positions;
    ASSERT_FALSE(drawn.empty());
    baked->Release();
    // The first section ends at z = 100 and is kept until the target is more than 120 m past that,
    // so 220 keeps it and 220.01 drops it.
    TravelTo(220);
    EXPECT_EQ(builder->GetFirstSection(), first);
    EXPECT_FALSE(baked->IsPacked());
    TravelTo(220.01f);
    EXPECT_EQ(builder->GetFirstSection(), reversed);
    EXPECT_TRUE(baked->IsPacked());
    baked->Restore();
    EXPECT_EQ(baked->positions, drawn);

    builder->CleanUpScene();
    EXPECT_FALSE(WorldBuilder::sectionsPool->HasCheckouts());
    EXPECT_FALSE(builder->propsPool->HasCheckouts());
}

TEST_F(WorldTest, AnUnknownAxiomOrALoneSectionIsHarmless) {
    for (const char* axiom : {"FromTheServer", "Turn"}) {
        WorldBuilder::axiom = axiom;
        Start(1);
        builder->shouldZeroSections = true;
        TravelTo(600);
        // The unknown axiom lays nothing. "Turn" still has its first section after 600 m, although
        // a section with others after it is dropped when passed.
        EXPECT_EQ(builder->GetFirstSection() == nullptr, axiom[0] == 'F');
    }
}

TEST_F(WorldTest, RotatedSectionsTakeTheTurnOfTheExitBeforeThem) {
    // Load and not Start, because the flag and the turned exit must be in place before the first
    // section is laid.
    Load(42);
    builder->rotatedSections = true;
    SceneObject* exit = Scenes::Find("StartSection/EndPoint");
    exit->SetRotation(AngleAxis(90, UP));
    builder->StartBuild(target);
    const WorldSection* first = builder->GetFirstSection();
    EXPECT_LT(glm::distance(first->startPoint->Position(), exit->Position()), 0.001f);
    // Unturned, the section runs by (2, -20, 50) from the exit at (2, -20, 50). A quarter turn
    // about UP makes that (50, -20, -2), which ends at (52, -40, 48).
    EXPECT_LT(glm::distance(first->endPoint->Position(), Vec3(52, -40, 48)), 0.001f);
}

TEST_F(WorldTest, TheFloatingOriginMovesTheChainBack) {
    Start(42);
    builder->shouldZeroSections = true;
    WorldBuilder::maxZDistance = 300;
    // The target moves only through this listener, so the subscription has to last as long as the
    // frames below.
    const auto follow = WorldBuilder::OnZeroSections.Subscribe(
        [&](float distance) { target->SetPosition(target->Position() - FORWARD * distance); });
    target->SetPosition(FORWARD * 150.0f);
    Frames(20);
    // The chain grows to z = 300, the limit, and everything shifts back by 300: the target from
    // 150 to -150, the chain's end from 300 to 0. That leaves 150 m ahead, so no further section
    // is due.
    EXPECT_EQ(target->Position().z, -150);
    EXPECT_EQ(builder->GetLastSection()->GetEndPoint()->Position().z, 0);
}

TEST_F(WorldTest, AReplaysHashFindsTheOlderRules) {
    const std::string old = GenerationRules::GetHashFromText("Level\nB Level\n");
    // The hook supplies the hash of the older rules when Start(-1) brings no usable seed; the
    // builder then has to settle on a seed of its own, 0 or more.
    WorldBuilder::GetRNGSeed = [&] { WorldBuilder::rulesHash = old; };
    Start(-1);
    EXPECT_GE(WorldBuilder::rngSeed, 0);
    EXPECT_EQ(WorldBuilder::rules->hash, old);
    EXPECT_EQ(builder->GetFirstSection()->Object()->Name(), "B");
    EXPECT_NE(GenerationRules::FromResource("WorldTest/rules", "unknown")->hash, old);
}

TEST_F(WorldTest, PreloadingFindsReversedSectionsAndPoolsThemOverFrames) {
    const RoutineHandle preload = Routines::Start(WorldBuilder::PreloadAsync(true));
    ASSERT_TRUE(RunUntil([&] { return !preload.IsRunning(); }));
    // Pooling on awake is off so that the routine below does the work, spread over frames.
    builder = Spawn(R"({"WorldBuilder": {"sectionPoolingOnAwake": false}})")->Get<WorldBuilder>();
    builder->StartRoutine(builder->PoolSectionsAsync());
    ASSERT_TRUE(RunUntil([&] { return builder->hasSectionPools; }));
    // One copy each of A, B and C; a reversed C needs no copy of its own.
    EXPECT_EQ(WorldBuilder::sectionsPool->Object()->ChildCount(), 3);
}

/// Where each object of a copy sits, by name, all the way down.
std::vector<std::string> Outline(SceneObject& object) {
    std::vector<std::string> lines;
    // Inactive objects count too, since a section may hide parts, as a reversed one does with
    // "Straight".
    for (const SceneObject* each : object.Descendants(Search::IncludeInactive)) {
        const Vec3 at = each->LocalPosition();
        lines.push_back(fmt::format("{} {} {} {}", each->Name(), at.x, at.y, at.z));
    }
    return lines;
}

TEST_F(WorldTest, PooledSectionsLetGoOfTheirTemplatesAndAGrowingPoolReadsThemAgain) {
    Load(1);
    ObjectPool& pool = *WorldBuilder::sectionsPool;
    Frames();
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_EQ(pool.GetPrefab(name), nullptr) << name;
        EXPECT_EQ(Scenes::DormantRoot().Find(name), nullptr) << name;
    }

    SceneObject* idle = pool.GetObject("C");
    // The pool's one copy of C is already out, so this call has to make another, which needs the
    // template again.
    SceneObject* grown = pool.GetObject("C");
    ASSERT_NE(grown, idle);
    EXPECT_EQ(Outline(*grown), Outline(*idle));
    EXPECT_EQ(pool.GetPrefab("C"), Scenes::DormantRoot().Find("C"));
    pool.ReleaseObject(idle);
    pool.ReleaseObject(grown);
    EXPECT_EQ(pool.InstanceCount(pool.GetObjectIndex("C")), 2);
}

TEST_F(WorldTest, AFieldKeepsItsPropsOnItsTilesAndApart) {
    Load(1);
    auto* field = Scenes::Find("StartSection/Field")->Get<RandomPropField>();
    for (int seed = 0; seed < 20; ++seed) {
        SeededRandom rng(seed);
        field->Generate(rng);
        for (const SceneObject* prop : field->props) {
            EXPECT_THAT(prop->Position().x, AnyOf(-4, -2, 0, 2, 4));
            EXPECT_THAT(prop->Position().z, AnyOf(-3, -1, 1, 3));
            for (const SceneObject* other : field->props) {
                // Tiles are 2 m apart, so this rules out neighbours at 2 m and diagonals at about
                // 2.83 m, while 4 m passes.
                EXPECT_TRUE(prop == other ||
                            glm::distance(prop->Position(), other->Position()) > 3);
            }
        }
        // Clears the field, so that props of one seed aren't measured against those of the next.
        field->TearDown();
    }
}

TEST_F(WorldTest, AMovingPropTurnsAtBothEnds) {
    Start(1);
    auto* path = Scenes::Find("StartSection/Path")->Get<MovingSectionProp>();
    path->easeCurve = Curve::Constant(1);
    const Vec3 start = path->prop->Position();
    // Out through the corner to the far end, then back the same way. The ends add up to (10, 0,
    // 10), so subtracting the start gives the other end whichever one the prop starts from.
    for (const Vec3& expected : {Vec3(10, 0, 0), Vec3(10, 0, 10) - start, Vec3(10, 0, 0), start}) {
        path->Advance(1);
        EXPECT_EQ(path->prop->Position(), expected);
    }
}

}  // namespace
}  // namespace kerfu
