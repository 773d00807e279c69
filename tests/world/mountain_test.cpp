// The shipped track.

#include <set>

#include "core/game_manager.h"
#include "core/pool/object_pool.h"
#include "core/pool/pool_prewarm_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/colour_blocks.h"
#include "engine/render/cube_texture.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/templates.h"
#include "world/bake/vertex_bake_config.h"
#include "world/bake/vertex_filter.h"
#include "world/props/random_prop.h"
#include "world/theme/skybox_renderer.h"
#include "world/theme/theme_info.h"
#include "world/world_test.h"

namespace kerfu {
namespace {

using MountainTest = TrackTest;

// Looks from 30 above the point to 30 below it, at the Ground layer alone. A miss gives NAN, which
// also fails a nearness check, so a hole is caught like a step.
float GroundHeight(const Vec3& near) {
    const auto hit = Physics::Raycast(near + UP * 30.0f, -UP, 60, LayerMask::Of({"Ground"}));
    return hit ? hit->point.y : NAN;
}

TEST_F(MountainTest, TheRulesNameExactlyTheTemplatesThereAre) {
    Load(1);
    // The comparator is part of the set's type, and the sets compared below must have the same
    // one.
    std::set<std::string, std::less<>> sections;
    for (const SceneObject* each : Templates::LoadAll("Game/Sections"))
        sections.insert(each->Name());
    // Equality works both ways: a template that the rules leave out fails just as a rule without a
    // template does.
    EXPECT_EQ(WorldBuilder::GetCulledSectionSymbols(), sections);
    for (const std::string& symbol : WorldBuilder::prop_rules->GetTerminalSymbolsSet()) {
        // Leading marks are not part of the prefab's name: "*Rock" would be looked up as "Rock". A
        // symbol made of marks alone would make substr throw.
        EXPECT_NE(builder->GetPrefab(symbol.substr(symbol.find_first_not_of("|*-^+~"))), nullptr)
            << symbol;
    }
}

TEST_F(MountainTest, FiftyKilometresJoinWithoutASeamOrALeak) {
    const auto checkSeam = WorldBuilder::onWorldSectionAdded.Subscribe([](WorldSection* section) {
        const Vec3 join = section->startPoint->Position();
        // Seventeen points across the track, 3 apart, so that an edge that fits in the middle but
        // gapes at the side is found.
        for (float x = -24; x <= 24; x += 3) {
            // Both sides fall by about 5 cm over this stretch.
            const float step =
                GroundHeight(join + Vec3(x, 0, -0.05f)) - GroundHeight(join + Vec3(x, 0, 0.05f));
            // Steps from -0.01 to 0.11 pass. A failure leaves only this callback, not the test.
            // The streamed text is evaluated only on failure, so previous is not touched while the
            // seam holds.
            ASSERT_NEAR(step, 0.05f, 0.06f) << section->previous->Object()->Name() << " to "
                                            << section->Object()->Name() << " at x " << x;
        }
    });
    Load(3);
    // As the run scene warms its pools before its first frame.
    for (const auto& entry : Resources::Require<PoolPrewarmData>("Game/PoolPrewarm/Props")->values)
        GameManager::Warm(*builder->propsPool, entry.name, entry.instances);
    // Counted after the warming, so that the difference at the end is the copies made during the
    // run. With 1000 warmed, fewer than 20 more may be made.
    const int props = builder->propsPool->CopyCount();
    builder->StartBuild(target);
    // Slow enough that the chain keeps up, as it does in a run.
    constexpr float METRES_A_FRAME = 10;
    TravelTo(10000, METRES_A_FRAME);
    // The baseline is taken after 10 km, when the track has been running for a while; the next 40
    // km may add less than 5 per cent to it.
    const int warm = SceneObject::LiveCount();
    TravelTo(50000, METRES_A_FRAME);
    EXPECT_LT(SceneObject::LiveCount(), warm * 1.05);
    // A track that the warmed numbers were not taken from may need a few more.
    EXPECT_LT(builder->propsPool->CopyCount() - props, props / 50)
        << "props are made during the run: the track benchmark's \"propsGrown\" gives the "
           "numbers to warm";
}

/// The region that a section begins in, read off the trees at its entry: their rules are named
/// after it (WoodsTree, GorgeTree...).
std::string RegionOf(WorldSection* section) {
    // The first prop whose axiom ends in this word decides: "WoodsTree" gives "Woods". Children
    // without a RandomProp are passed over, and a section without such a tree gives an empty
    // string, which the caller treats as a failure.
    constexpr std::string_view TREE = "Tree";
    for (SceneObject* spot : section->Object()->Require("Props")->Children()) {
        const auto* prop = spot->Get<RandomProp>();
        if (prop && prop->axiom.ends_with(TREE))
            return prop->axiom.substr(0, prop->axiom.size() - TREE.size());
    }
    return "";
}

TEST_F(MountainTest, NoRegionComesBackWithinFiveKilometresNorASectionWithinItsStretch) {
    for (const int32_t seed : {1, 7, 23, 4242}) {
        // The regions in the order they were met, one entry for a run of sections in the same
        // region. Both containers live inside the loop, so the next seed starts with them empty.
        std::vector<std::string> stretches;
        std::set<std::string> stretch;
        const auto note = WorldBuilder::onWorldSectionAdded.Subscribe([&](WorldSection* section) {
            // Sections that start beyond the 5 km under test are not judged.
            if (section->startPoint->Position().z > 5000) return;
            const std::string region = RegionOf(section);
            ASSERT_FALSE(region.empty()) << section->Object()->Name();
            if (stretches.empty() || stretches.back() != region) {
                stretches.push_back(region);
                stretch.clear();
            }
            // The insertion reports false when the name is already in the set, which is emptied
            // whenever the region changes. A section may therefore return in a later region, but
            // not in the same stretch.
            EXPECT_TRUE(stretch.insert(section->Object()->Name()).second)
                << "seed " << seed << ": " << section->Object()->Name() << " twice in " << region;
        });
        Start(seed);
        TravelTo(5000);
        const std::set<std::string> regions(stretches.begin(), stretches.end());
        std::string order;
        for (const std::string& region : stretches) order += region + " ";
        // A region that comes back adds a stretch but no new name: Woods, Gorge, Woods would be
        // three stretches and two regions.
        EXPECT_EQ(regions.size(), stretches.size()) << "seed " << seed << ": " << order;
        EXPECT_GE(regions.size(), 5u) << "seed " << seed << ": " << order;
    }
}

TEST_F(MountainTest, PreloadingLetsTheCollisionMeshesGoAndTheGroundStillHolds) {
    const RoutineHandle preload = Routines::Start(WorldBuilder::PreloadAsync(false));
    // The routine has to finish first, because the checks below look at what it leaves behind.
    ASSERT_TRUE(RunUntil([&] { return !preload.IsRunning(); }));
    size_t colliders = 0;
    const std::vector<SceneObject*> sections = Templates::LoadAll("Game/Sections");
    for (SceneObject* section : sections) {
        for (const MeshCollider* collider :
             section->GetAllInChildren<MeshCollider>(Search::IncludeInactive)) {
            ++colliders;
            // The vertices are gone but the bounds must stay, which shows that the mesh was read
            // before it was emptied.
            EXPECT_TRUE(collider->mesh->positions.empty()) << section->Name();
            EXPECT_GT(collider->mesh->bounds.Size().z, 0) << section->Name();
        }
    }
    // Keeps the loop above from passing merely because it found few colliders.
    EXPECT_GE(colliders, sections.size());

    int laid = 0;
    const auto checkGround =
        WorldBuilder::onWorldSectionAdded.Subscribe([&](WorldSection* section) {
            ++laid;
            // Looks 5 cm past the join, so that the ray meets the new section and not the edge
            // between two.
            EXPECT_FALSE(
                std::isnan(GroundHeight(section->startPoint->Position() + FORWARD * 0.05f)))
                << section->Object()->Name();
        });
    Start(3);
    TravelTo(1500);
    // Shows that the callback ran often enough for its checks to mean something.
    EXPECT_GT(laid, 10);
}

TEST_F(MountainTest, PooledSectionsWaitWithTheirModelsMeshesPackedAndReadThemInWhole) {
    Load(1);
    // A set, since renderers may share a mesh and the loop below changes the meshes it visits.
    std::set<Mesh*> packed;
    for (SceneObject* pooled : WorldBuilder::sectionsPool->Object()->Children()) {
        for (MeshRenderer* renderer :
             pooled->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            Mesh* mesh = renderer->mesh.get();
            if (!renderer->IsEnabled() || !mesh || !mesh->FromFile()) continue;
            // A model's mesh is either still packed or already has its data on the GPU.
            EXPECT_TRUE(mesh->IsPacked() || mesh->gpu.data) << renderer->Object()->Path();
            if (mesh->IsPacked()) packed.insert(mesh);
        }
    }
    ASSERT_GE(packed.size(), 20u);
    for (Mesh* mesh : packed) {
        EXPECT_TRUE(mesh->positions.empty());
        // Copied before the mesh is restored, because Changed is called later and the old bounds
        // are needed for the comparison.
        const Bounds bounds = mesh->bounds;
        mesh->Restore();
        ASSERT_FALSE(mesh->positions.empty()) << mesh->name;
        // A stream may be missing altogether, but one that is there needs an entry for every
        // position.
        for (const auto stream : {mesh->normals.size(), mesh->colors.size(), mesh->uv0.size()}) {
            EXPECT_TRUE(stream == 0 || stream == mesh->positions.size()) << mesh->name;
        }
        for (const Mesh::Indices& indices : mesh->subMeshes) {
            for (const uint32_t index : indices) ASSERT_LT(index, mesh->positions.size());
        }
        // As the model has it: the bounds that it kept are those of its positions.
        mesh->Changed();
        EXPECT_EQ(mesh->bounds.min, bounds.min) << mesh->name;
        EXPECT_EQ(mesh->bounds.max, bounds.max) << mesh->name;
    }
}

TEST_F(MountainTest, ASecondLaunchBakesNothing) {
    Load(1);
    const int bakes = VertexFilter::bakeCount;
    // If the first launch had baked nothing, the equality at the end would prove nothing.
    EXPECT_GT(bakes, 0);
    // The scene, the section pool and the loaded bakes go, so the second start cannot simply reuse
    // them. The count is static and carries over.
    builder->CleanUpScene();
    WorldBuilder::sectionsPool->Object()->Destroy();
    VertexBakeConfig::UnloadAllBakes("");
    Frames();
    Start(1);
    EXPECT_EQ(VertexFilter::bakeCount, bakes);
}

TEST_F(MountainTest, ABakeCanBeRepeatedAfterItsSourcesLeftMemory) {
    Start(1);
    WorldSection* section = builder->GetFirstSection();
    // Holds on to this very mesh, so the last check needs the new bake to fill it in place and not
    // to give the renderer another one.
    const auto baked = section->Object()->Require<MeshRenderer>("Bake_0")->mesh;
    baked->Restore();
    // Takes the vertices out and leaves the mesh empty; any found later must come from the
    // repeated bake.
    const auto before = std::exchange(baked->positions, {});
    // The condition the test is about: the source has no vertices in memory when the bake is asked
    // for.
    EXPECT_TRUE(section->Object()->Require<MeshRenderer>("Meshes/Ground")->mesh->positions.empty());
    section->BakeLighting(true);
    EXPECT_EQ(baked->positions.size(), before.size());
}

TEST_F(MountainTest, TheSkyLoadsOverFramesAndMeetsTheFog) {
    Load(1);
    device.memorySize = 512;
    SkyboxRenderer::ApplySkybox(-1, true);
    // A reference, so the checks that follow see the settings change as frames pass.
    const RenderSettings& scene = RenderSettings::Current();
    // The cube must not be there straight after the call, or the load would have blocked this
    // frame.
    EXPECT_FALSE(scene.skybox->HasCube());
    ASSERT_TRUE(RunUntil([&] { return scene.skybox->HasCube(); }));
    const CubeTexture& cube = *scene.skybox->textures["_Tex"].cube;
    EXPECT_EQ(cube.size, 512);
    const Texture ahead = FromColourBlocks(cube.faces[4], cube.size, cube.size);
    // Column 256 is the middle of the 512 wide face. The sky there has to come within 0.01 of the
    // fog's colour, or the place where the two meet would show.
    EXPECT_LT(glm::distance(ToColor(ahead.GetPixel(256, 130)).Rgb(), scene.fogColor.Rgb()), 0.01f);
    EXPECT_EQ(scene.fogColor, ThemeInfo::Current().fogColor);
}

}  // namespace
}  // namespace kerfu
