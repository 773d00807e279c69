// What dresses the shipped track and the run scene, seen at work in the run scene itself.

#include "core/save/game_data.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/ambient/material_scrolling.h"
#include "gameplay/audio/collision_sound.h"
#include "gameplay/doll/driver.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/player/player_controller.h"
#include "ui/bling/item_blinger.h"
#include "ui/screens/game_screen_manager.h"
#include "world/world_test.h"

namespace kerfu {
namespace {

using TrackDressingTest = OneSectionTest;

// Reads the material that renderers share, so the offset found here is the one that others using
// that material show too.
Vec2 OffsetOf(SceneObject& object) {
    return object.Require<Renderer>()->SharedMaterial()->GetTextureOffset(Material::MAIN_TEXTURE);
}

/// How far a texture moved, in texture widths, whether or not it wrapped round on the way.
Vec2 Moved(Vec2 from, Vec2 to) {
    // Taking off the nearest whole number undoes a wrap: from 0.9 to 0.1 the step is -0.8, less -1
    // is 0.2. This holds only for moves of less than half a texture.
    const Vec2 step = to - from;
    return step - glm::round(step);
}

struct Flow {
    std::string section;
    std::string fluid;
    // The index by which MaterialScrollController hands out the material.
    int shared;
    // In texture widths a second; the offset's y falls at this rate.
    float rate;
};

// The test library finds this by the argument's namespace and prints it for the case, so it has to
// stay beside Flow.
void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.section << " " << flow.fluid;
}

class FluidsTest : public TrackDressingTest, public testing::WithParamInterface<Flow> {};

TEST_P(FluidsTest, FlowDownhillOnTheSharedMaterial) {
    const Flow& flow = GetParam();
    Ride(flow.section);
    SceneObject& fluid = InFirst(flow.fluid);
    const auto material = MaterialScrollController::instance->GetMaterial(flow.shared);
    ASSERT_TRUE(material);
    // Being the controller's own material, it scrolls once for all the pieces that use it.
    EXPECT_EQ(fluid.Require<Renderer>()->SharedMaterial(), material);

    // Short enough that even the water moves less than half a texture.
    const float seconds = 0.25f;
    const Vec2 before = OffsetOf(fluid);
    RunFor(seconds);
    const Vec2 moved = Moved(before, OffsetOf(fluid));
    // Over a quarter of a second lava at 0.1 moves 0.025 and water at 0.8 moves 0.2, both well
    // clear of the tolerance.
    EXPECT_NEAR(moved.y, -flow.rate * seconds, 0.005f);
    EXPECT_EQ(moved.x, 0);
}

INSTANTIATE_TEST_SUITE_P(, FluidsTest,
                         testing::Values(Flow{"LavaPools", "Fluids/Lava", 0, 0.1f},
                                         Flow{"LavaPools", "Fluids/Streams", 0, 0.1f},
                                         Flow{"Rapids", "Fluids/Water", 1, 0.8f},
                                         Flow{"Rapids", "Fluids/Streams", 1, 0.8f}));

TEST_F(TrackDressingTest, TheChasingLavaCrawlsLikeThePools) {
    Ride("LavaPools", false);
    RunFor(3);
    const auto pieces = Scenes::Find("LavaFlow")->GetAllInChildren<MeshRenderer>();
    // Without enough pieces the loop below could pass with nothing checked.
    EXPECT_GT(pieces.size(), 3);
    for (const MeshRenderer* piece : pieces) {
        SCOPED_TRACE(piece->Object()->Name());
        // Index 0 is the material the pools use in the fluid cases above, so the two cannot drift
        // apart.
        EXPECT_EQ(piece->SharedMaterial(), MaterialScrollController::instance->GetMaterial(0));
    }
}

TEST_F(TrackDressingTest, TheIntroCameraZoomsInAsTheDollSailsOff) {
    GameManager::bSkipToGame = true;
    Scenes::Load(1);
    ASSERT_TRUE(RunUntil([] { return Scenes::Find("IntroCamera") != nullptr; }));
    const Camera& camera = *Scenes::Find("IntroCamera")->Require<Camera>();
    std::vector<float> seen;
    // Notes the field of view once a frame until the camera's object is switched off.
    while (camera.Object()->IsActive()) {
        seen.push_back(camera.fieldOfView);
        Frames();
    }
    // The span below takes 60 entries and must not be asked for more than there are.
    ASSERT_GT(seen.size(), 60);
    // Until the blend into the run camera takes over, a second in.
    const auto leap = std::span(seen).first(60);
    // Some frame has to be narrower than 43, while none may go below 30 or above 54.
    EXPECT_LT(std::ranges::min(leap), 48 - 5);
    EXPECT_GE(std::ranges::min(leap), 30);
    EXPECT_LE(std::ranges::max(leap), 54);
}

TEST_F(TrackDressingTest, ARumbleShakesTheRunCameraAndThuds) {
    Ride("Meadow");
    SceneObject& camera = *Scenes::Find("CameraController")->Require("GameCamera");
    // It takes over once the doll has leapt.
    ASSERT_TRUE(RunUntil([&] { return camera.IsActive(); }, 5));
    const SoundSource& thud = *Scenes::Find("Tremor")->Require<SoundSource>();
    // At rest the local position is exactly zero, so its length later measures the shake alone.
    ASSERT_EQ(camera.LocalPosition(), Vec3(0));
    // Sets the tremor off directly, without a doll or a section that has a rumble.
    Scenes::Find("Tremor")->SendMessage("SendAllMessages");
    EXPECT_TRUE(thud.IsPlaying());
    // The widest swing over 30 frames, as a shake passes close to its centre and one frame alone
    // might show little.
    float widest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        widest = std::max(widest, glm::length(camera.LocalPosition()));
    }
    EXPECT_GT(widest, 0.1f);
    // The shake fades out over its time.
    RunFor(1);
    EXPECT_LT(glm::length(camera.LocalPosition()), 0.05f);
}

TEST_F(TrackDressingTest, TheDollSetsOffTheRumbleOfARockfall) {
    Ride("Rockfall");
    const SoundSource& thud = *Scenes::Find("Tremor")->Require<SoundSource>();
    const SceneObject& camera = *Scenes::Find("CameraController")->Require("GameCamera");
    const float rumbleZ = InFirst("SetPieces/Rumble").Position().z;
    const SceneObject& doll = *PlayerController::instance->playerXForm;
    ASSERT_TRUE(RunUntil([&] { return thud.IsPlaying(); }, 10));
    // The thud may come at most 3 before the rumble's own place, so it is the doll's arrival that
    // sets it off and not the start of the ride.
    EXPECT_GT(doll.Position().z, rumbleZ - 3);
    // The first section's comes before the run camera is live; the next section's shakes it.
    ASSERT_TRUE(RunUntil([&] { return camera.IsActive() && !thud.IsPlaying(); }, 5));
    // The wait above ended in silence, so this can only be a new thud.
    ASSERT_TRUE(RunUntil([&] { return thud.IsPlaying(); }, 10));
    // The shake may come a little after the sound, so it gets a short while to pass 0.1.
    EXPECT_TRUE(RunUntil([&] { return glm::length(camera.LocalPosition()) > 0.1f; }, 0.5f));
}

TEST_F(TrackDressingTest, ASectionIntoTheAshBringsAshfallRoundTheCamera) {
    Ride("VinesToAsh");
    SceneObject& ashfall = InFirst("SetPieces/Ashfall");
    const SceneObject& camera = *Scenes::Find("CameraController")->Require("GameCamera");
    ASSERT_TRUE(RunUntil([&] { return camera.IsActive(); }, 5));
    RunFor(1);
    // A frame behind, since the camera moves later in the frame.
    EXPECT_LT(glm::distance(ashfall.Position(), camera.Position() + Vec3(0, 2, 14)), 1.5f);
    ParticleSystem& flakes = *ashfall.Require<ParticleSystem>();
    ASSERT_GT(flakes.Particles().size(), 50);
    for (const Particle& flake : flakes.Particles()) {
        // The absolute value folds both sides of the box together, so one comparison an axis
        // covers two faces. The box is centred on the object, hence half its size, with 0.01 to
        // spare.
        const Vec3 off = glm::abs(flake.position - ashfall.Position());
        EXPECT_TRUE(glm::all(glm::lessThanEqual(off, flakes.boxSize * 0.5f + 0.01f)));
    }
}

TEST_F(TrackDressingTest, MotesStayAroundTheRunCamera) {
    Ride("Meadow");
    RunFor(2);
    SceneObject& motes = *Scenes::Find("Motes");
    ParticleSystem& system = *motes.Require<ParticleSystem>();
    const Vec3 camera = Scenes::Find("CameraController")->Position();
    // The motes have to keep up with the camera after two seconds of riding, not stay where the
    // ride began.
    EXPECT_LT(glm::distance(motes.Position(), camera), 3);
    ASSERT_GT(system.Particles().size(), 20);
    for (const Particle& mote : system.Particles()) {
        const Vec3 off = glm::abs(mote.position - motes.Position());
        EXPECT_TRUE(glm::all(glm::lessThanEqual(off, system.boxSize * 0.5f + 0.01f)))
            << off.x << " " << off.y << " " << off.z;
    }
}

/// Sends the doll from `offset` off the object, going at `velocity`.
void ThrowDollAt(const SceneObject& object, const Vec3& offset, const Vec3& velocity) {
    PlayerController* player = PlayerController::instance;
    SceneObject* doll = player->player->Object();
    // Moves the doll by what playerXForm lacks to the target, so that this transform and not the
    // doll's own origin arrives there. With the origin at z 100, the transform at 102 and a target
    // of 150, the origin goes to 148. The offset is in world axes.
    doll->SetPosition(doll->Position() + object.Position() + offset -
                      player->playerXForm->Position());
    // Comes after the move, so that the doll is let go from its new place.
    player->player->SetKinematic(false, velocity);
}

/// Sends the doll over the ground and through the middle of an object that lies along the slope.
void ThrowDollAlong(const SceneObject& object) {
    // Turns the start into the object's own axes, 6 behind it and 1 above. At a speed of 20 the
    // doll is at the middle after about 0.3 seconds.
    ThrowDollAt(object, object.Rotation() * Vec3(0, 1, -6), object.Forward() * 20.0f);
}

struct Knock {
    std::string section;
    std::string thing;
    /// From the thing to where the doll is thrown from.
    Vec3 approach;
};

void PrintTo(const Knock& knock, std::ostream* out) {
    *out << knock.section;
}

class KnocksTest : public TrackDressingTest, public testing::WithParamInterface<Knock> {};

TEST_P(KnocksTest, SoundAsHardAsTheDollHitsThem) {
    const Knock& knock = GetParam();
    Ride(knock.section);
    SceneObject& thing = InFirst(knock.thing);
    const CollisionSound* sounding = thing.GetInChildren<CollisionSound>();
    ASSERT_TRUE(sounding);
    const SoundSource& sound = *sounding->Object()->Require<SoundSource>();
    // Silent beforehand, so the sound heard later belongs to the throw.
    ASSERT_FALSE(sound.IsPlaying());

    // Four times the way back: {0, 2, -8} gives {0, -8, 32}. The doll would cover the distance in
    // a quarter of a second however far off it starts, gravity aside.
    ThrowDollAt(*sounding->Object(), knock.approach, -knock.approach * 4.0f);
    EXPECT_TRUE(RunUntil([&] { return sound.IsPlaying(); }, 2));
    // Playing is not enough: the volume follows the hit, and a throw this fast must be clearly
    // heard.
    EXPECT_GT(sound.volume, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(, KnocksTest,
                         testing::Values(Knock{"Fork", "Hazards/Obstacle", {0, 2, -8}},
                                         Knock{"Crushers", "Hazards/Roller", {0, 2, -5}}));

TEST_F(TrackDressingTest, TheWindOverTheChasmHandsTheDollAGlider) {
    Ride("Chasm");
    ThrowDollAt(InFirst("SetPieces/Updraft"), {0, 4, -4}, {0, 0, 28});
    // The ability is waited for first and the glider itself after it, so a failure tells which of
    // the two did not come.
    EXPECT_TRUE(RunUntil([] { return AbilityManager::IsAbilityActive(AbilityType::Glider); }, 2));
    EXPECT_TRUE(RunUntil([] { return PlayerController::instance->glider->bGliderActive; }, 1));
}

TEST_F(TrackDressingTest, TheKiteBobsOnItsLine) {
    Ride("Chasm");
    SceneObject& kite = InFirst("SetPieces/Kite");
    const SceneObject& flyer = *kite.Require("Flyer");
    const SceneObject& line = *kite.Require("Line");
    const SceneObject& stake = *kite.Require("Post/Top");
    // The lowest height in x and the highest in y. They start at the opposite infinities, so the
    // first frame replaces both.
    Vec2 heights(INFINITY, -INFINITY);
    for (int frame = 0; frame < 360; ++frame) {
        Frames();
        const float height = flyer.LocalPosition().y;
        heights = {std::min(heights.x, height), std::max(heights.y, height)};
        // The line runs from the stake to the kite, however high it is.
        ASSERT_LT(glm::distance(line.Position(), stake.Position()), 0.01f);
        // The line is stretched by its z scale, which therefore has to equal the distance it
        // spans.
        ASSERT_NEAR(line.LocalScale().z, glm::distance(stake.Position(), flyer.Position()), 0.01f);
        // A dot product of 0.999 allows about 2.6 degrees between the line and the way to the
        // kite.
        ASSERT_GT(glm::dot(line.Forward(), Normalized(flyer.Position() - stake.Position())),
                  0.999f);
    }
    // The kite swings 1.2 either way about 13, from 11.8 to 14.2. The frames above must be enough
    // to reach both ends.
    EXPECT_NEAR(heights.x, 13 - 1.2f, 0.1f);
    EXPECT_NEAR(heights.y, 13 + 1.2f, 0.1f);
}

TEST_F(TrackDressingTest, GullsWheelOnTheirLoopAndFlapOutOfStep) {
    Ride("Meadow");
    SceneObject& flock = InFirst("SetPieces/Flock");
    const SceneObject& leader = *flock.Require("Leader");
    std::vector<SceneObject*> shown;
    for (SceneObject* bird : leader.Children()) {
        // Birds that are switched off were not drawn for this flock and have no part in the
        // checks.
        if (bird->IsActiveSelf()) shown.push_back(bird);
    }
    ASSERT_GE(shown.size(), 1);
    EXPECT_LE(shown.size(), 3);

    const Vec3 start = leader.Position();
    // The leader's smallest and largest distance to the side of the flock's origin.
    Vec2 across(INFINITY, -INFINITY);
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Frames();
        const float x = leader.Position().x - flock.Position().x;
        across = {std::min(across.x, x), std::max(across.y, x)};
        // High over the track all the way round.
        ASSERT_GT(leader.Position().y - flock.Position().y, 25);
    }
    // Going past 15 on both sides shows that the loop crosses over the track and does not stay on
    // one side of it.
    EXPECT_LT(across.x, -15);
    EXPECT_GT(across.y, 15);
    EXPECT_GT(glm::distance(leader.Position(), start), 1);

    // Birds that came in together beat their wings apart, unless the draw gave them the same time.
    if (shown.size() > 1 && shown[0] != shown[1]) {
        EXPECT_NE(shown[0]->Require("LeftWing")->LocalRotation(),
                  shown[1]->Require("LeftWing")->LocalRotation());
    }
}

TEST_F(TrackDressingTest, FishCircleUnderTheRiverAndBend) {
    Ride("Rapids");
    SceneObject& swimmer = InFirst("SetPieces/Shoal/Swimmer");
    const float surface = InFirst("Fluids/River/Surface").Position().y;
    std::vector<MeshRenderer*> fish;
    for (SceneObject* each : swimmer.Children()) {
        if (each->IsActiveSelf()) fish.push_back(each->Require<MeshRenderer>());
    }
    ASSERT_GE(fish.size(), 1);
    const Vec3 start = swimmer.Position();
    // A copy of one vertex in the mesh's own space. Swimming moves the object and leaves it alone,
    // so a change at the end means that the body itself bent.
    const Vec3 rest = fish[0]->mesh->positions[0];
    RunFor(3);
    EXPECT_GT(glm::distance(swimmer.Position(), start), 3);
    // Having swum on, the fish must still be below the water.
    EXPECT_LT(swimmer.Position().y, surface);
    EXPECT_NE(fish[0]->mesh->positions[0], rest);
}

class CacheTest : public TrackDressingTest, public testing::WithParamInterface<bool> {};

TEST_P(CacheTest, PaysThePlayerOnceAndShowsTheCoinsFlyingButNotForAGhost) {
    const bool ghost = GetParam();
    Ride("Meadow");
    SceneObject& cache = InFirst("SetPieces/Cache");
    const SceneObject& lid = *cache.Require("Chest/Lid");
    const SceneObject& hoard = *cache.Require("Chest/Hoard");
    const SceneObject& shine = *cache.Require("Shine");
    // A closed chest to begin with: the hoard is there and the shine is off. A cache already
    // opened would spoil both cases.
    ASSERT_TRUE(hoard.IsActiveSelf());
    ASSERT_FALSE(shine.IsActiveSelf());
    const int before = GameData::GetTotalCoinCount();

    // Set before the throw, so that the doll already counts as a ghost when it reaches the chest.
    PlayerController::instance->player->bGhost = ghost;
    ThrowDollAlong(cache);
    // The shine comes for a ghost as well, which lets both cases wait on it as the sign that the
    // chest was hit.
    ASSERT_TRUE(RunUntil([&] { return shine.IsActiveSelf(); }, 1));
    RunFor(0.6f);
    // A lid that still has the default rotation counts as shut.
    const bool open = lid.LocalRotation() != Quat();
    EXPECT_EQ(open, !ghost);
    EXPECT_EQ(hoard.IsActiveSelf(), ghost);
    // Compared with the count from before, since the saved total need not start at zero.
    EXPECT_EQ(GameData::GetTotalCoinCount() - before, ghost ? 0 : 10);
    EXPECT_EQ(GameScreenManager::instance->coinBlinger->Object()->IsActiveSelf(), !ghost);
    // The shine fades, and the chest pays no more however often it is hit.
    RunFor(2.5f);
    EXPECT_FALSE(shine.IsActiveSelf());
    // The second hit must leave the gain at 10, not 20, and at 0 for a ghost.
    ThrowDollAlong(cache);
    RunFor(1);
    EXPECT_EQ(GameData::GetTotalCoinCount() - before, ghost ? 0 : 10);
}

// Names the cases Ghost and Player in the test list; names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, CacheTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Ghost" : "Player"; });

TEST_F(TrackDressingTest, TheFirstDollInTheUpdraftThrowsUpLeaves) {
    Ride("Chasm");
    SceneObject& updraft = InFirst("SetPieces/Updraft");
    ParticleSystem& gust = *updraft.Require<ParticleSystem>("Gust");
    // The gust may have leaves in the air already, so the burst is measured as 20 more than these.
    const size_t steady = gust.Particles().size();
    ThrowDollAt(updraft, {0, 4, -4}, {0, 0, 28});
    // Looks again as frames pass, because the leaves of a burst die off and a single look at the
    // end could miss them.
    ASSERT_TRUE(RunUntil([&] { return gust.Particles().size() >= steady + 20; }, 1));
}

}  // namespace
}  // namespace kerfu
