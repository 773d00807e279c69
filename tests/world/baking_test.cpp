/*
 * Checks how meshes are baked into lit and filtered vertex colours, from single triangles up to
 * whole sections and props. The first tests call VertexFilter and LightBakeParams directly. The
 * cache tests write bakes to a file and read them back through a fresh VertexBakeConfig, also
 * after damage, cuts and removal. The world tests wake sections and props, and several compare
 * VertexFilter::bakeCount before and after to tell a new bake from a reused one. A mesh that comes
 * from the cache may be packed, with bounds but no vertices until Restore is called.
 */
#include <fstream>

#include <fmt/core.h>

#include "engine/base/storage.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/lod_group.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/templates.h"
#include "world/bake/bake_vertex_filters.h"
#include "world/bake/vertex_bake_config.h"
#include "world/bake/vertex_filter.h"
#include "world/theme/theme_info.h"
#include "world/world_test.h"

namespace kerfu {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// One white triangle that faces up, padded with unused vertices.
std::shared_ptr<Mesh> Triangle(size_t vertices = 3) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    // `vertices` must be at least 3, as a smaller size would drop corners that the indices still
    // name.
    mesh->positions.resize(vertices);
    // This winding gives a normal along +y: (0, 0, 1) x (1, 0, 0) = (0, 1, 0).
    mesh->subMeshes = {{0, 1, 2}};
    mesh->RecalculateNormals();
    mesh->Changed();
    return mesh;
}

// Wraps the mesh as the only instance, paired with the only source. The result is empty where the
// bake refuses, as it does for too many vertices.
std::optional<VertexFilteredMeshInfo> BakeOne(const Mesh& mesh, const Mat4& matrix = Mat4(1),
                                              const VertexFilter::Treatment& treatment = {}) {
    const VertexFilter::Instance instances[] = {{&mesh, matrix}};
    const BakeSource sources[] = {{std::make_shared<Material>("Lit"), true}};
    return VertexFilter::BakeMesh(instances, sources, VertexChannels::All, treatment, {});
}

TEST_F(WorldTest, BakingLightsMirrorsAndLimits) {
    LightBakeParams light{.ambientTop = Color{1, 1, 1, 1} * GammaToLinear(0.25f)};
    light.Set(UP, {0.25f, 0, 2, 1});
    // The matrix mirrors x and lifts by one, so the corner (1, 0, 0) lands at (-1, 1, 0).
    // Mirroring turns the winding round, and the swapped indices 0, 2, 1 keep the triangle facing
    // up.
    const auto baked = BakeOne(*Triangle(), ComposeMatrix(UP, Quat(), {-1, 1, 1}), {0, light});
    EXPECT_THAT(baked->indicies, ElementsAre(0, 2, 1));
    EXPECT_EQ(baked->positions[2], Vec3(-1, 1, 0));
    // Sun and sky add up per channel: red is 0.25 + 0.25 = 0.5, which is 127.5 of 255 and may
    // round either way; green is 0 + 0.25, which gives 64; blue is 2 + 0.25 and is capped at 255.
    EXPECT_THAT(baked->colors[0], FieldsAre(AnyOf(127, 128), 64, 255, 255));
    EXPECT_EQ(baked->colors2[0], Color32{});
    // 65000 vertices is the most that one bake takes, and padding counts although no triangle uses
    // it.
    EXPECT_TRUE(BakeOne(*Triangle(65000)));
    EXPECT_FALSE(BakeOne(*Triangle(65001)));

    // The results lie on two straight pieces: from the third colour at 0 to the first at 0.5, then
    // on to the second at 1. So 0.25 gives 0.125 and 1 gives 0.75. Below 0 the value is held,
    // while above 1 it runs on: 1.5 gives 0.25 + 2 * 0.5 = 1.25.
    for (const auto& [t, red] :
         {std::pair(-1.0f, 0.0f), {0.25f, 0.125f}, {1, 0.75f}, {1.5f, 1.25f}}) {
        EXPECT_EQ(LightBakeParams::CalculateGooch(t, {0.25f}, {0.75f}, {0}).r, red);
    }
}

TEST(GoochLightingTest, AddsTheWarmedSkyToTheWarmedSun) {
    LightBakeParams light{.ambientTop = Color::White() * 0.5f,
                          .goochWarm = {1, 0.5f, 0, 1},
                          .goochCool = {0, 0, 1, 1}};
    light.Set(UP, Color::White());
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    // The full sun gives grey times warm, (0.5, 0.25, 0), and the half-bright sky adds half of
    // that again.
    EXPECT_EQ(light.CalcGoochLighting(grey, UP).Rgb(), Vec3(0.75f, 0.375f, 0));
    // Facing away, the surface takes grey times cool, (0, 0, 0.5), and gets nothing from the sky
    // above.
    EXPECT_EQ(light.CalcGoochLighting(grey, -UP).Rgb(), Vec3(0, 0, 0.5f));
}

TEST_F(WorldTest, FiltersStopAtTheFirstMatchUnlessMarked) {
    const fs::path folder = overrides.Path() / "Common/VertexFilters";
    ASSERT_TRUE(WriteFile(folder / "ShiftFilter.json",
                          AsBytes(R"({"hueMin": 0, "hueMax": 1, "valMax": 1, "hueAdd": -0.25})")));
    ASSERT_TRUE(WriteFile(folder / "filter_rules.txt",
                          AsBytes("Default\nShift Shift\n\nMarked\n+Unknown Shift Shift Shift\n\n"
                                  "Peak\nShift Snow\n\nBare\nSnow\n")));
    // Filters one red vertex in place; as its hue is 0, the shifts can be counted from the result.
    const auto filtered = [](std::string_view name, float normalY) {
        Color colors[] = {{1, 0, 0, 0.5f}};
        const Vec3 normals[] = {{0, normalY, 0}};
        VertexFilter::ApplyColorFilters(name, 1, colors, normals);
        return colors[0];
    };
    // "Any" has no rule of its own and falls to Default. One shift of -0.25 wraps the hue from 0
    // to 0.75; applying the second as well would give 0.5.
    EXPECT_FLOAT_EQ(filtered("Any", 1).ToHsv().x, 0.75f);
    // A hue of 0.5 means two shifts, so filtering went on past a match, and the unknown name did
    // not spoil the rule.
    EXPECT_FLOAT_EQ(filtered("Marked", 1).ToHsv().x, 0.5f);
    // Snow lies where the normal's y is 0.6 but not where it is 0.5, which shows the shift alone.
    EXPECT_EQ(filtered("Peak", 0.5f), filtered("Any", 1));
    EXPECT_GT(filtered("Peak", 0.6f).g, 0.9f);
    EXPECT_EQ(filtered("Bare", 1), (Color{1, 0, 0, 0.5f}));
}

/// Each `Launch` is the cache as a new run of the program would find it.
class BakeCacheTest : public GameTest {
public:
    // Name and version are set before Load, since both are part of the path that `file` spells
    // out.
    std::shared_ptr<VertexBakeConfig> Launch() {
        auto config = std::make_shared<VertexBakeConfig>();
        config->name = "Test";
        config->cacheVersion = "7";
        config->Load("Day");
        return config;
    }

    // Passes a list of null meshes as long as the records, for tests that care only about what is
    // stored.
    static void Add(VertexBakeConfig& config, const std::string& key,
                    const VertexBakeConfig::Records& records) {
        config.AddMeshes(key, records, VertexBakeConfig::Meshes(records.size()));
    }

    // Returns those of the one-letter keys that a new launch finds, in the order asked, so one
    // comparison shows lost entries and false hits alike.
    std::string Cached(std::string_view keys) {
        const auto config = Launch();
        std::string found;
        for (const char key : keys) {
            if (config->TryGetMeshes("Day", {key})) found += key;
        }
        return found;
    }

    const fs::path file = Storage::cacheFolder / "Test/7b/Day.vfm";
    const VertexFilteredMeshInfo record = *BakeOne(*Triangle());
};

TEST_F(BakeCacheTest, OddEntriesReadBackAndSpareTheRest) {
    const auto first = Launch();
    // A missing record and an empty one both come back as null, yet they hold their places, so the
    // last record stays at index 3.
    Add(*first, "a", {record, std::nullopt, VertexFilteredMeshInfo{}, record});
    Add(*first, "b", {});
    // The config that was given 256 records serves them from memory, but a later launch does not
    // find them.
    Add(*first, "c", VertexBakeConfig::Records(256));
    Add(*first, "d", {record});
    // The later entry under the same key wins, so two records are expected at the end.
    Add(*first, "d", {record, record});
    first->Load("Night");
    EXPECT_TRUE(first->TryGetMeshes("Day", "c"));
    // Added after Load("Night"), so it does not belong to Day, and a launch of Day lacks it.
    Add(*first, "e", {record});

    EXPECT_EQ(Cached("abcde"), "abd");
    const auto second = Launch();
    const auto& meshes = *second->TryGetMeshes("Day", "a");
    ASSERT_THAT(meshes, ElementsAre(NotNull(), IsNull(), IsNull(), NotNull()));
    EXPECT_TRUE(meshes[3]->positions.empty()) << "packed until it is first drawn";
    EXPECT_EQ(meshes[3]->bounds.max, Vec3(1, 0, 1));
    meshes[3]->Restore();
    EXPECT_EQ(meshes[3]->positions, record.positions);
    EXPECT_EQ(meshes[3]->uv1[0], glm::u8vec2(255));
    EXPECT_EQ(second->TryGetMeshes("Day", "d")->size(), 2u);
}

TEST_F(BakeCacheTest, DamageCostsOnlyWhatItHits) {
    Add(*Launch(), "a", {record});
    // The size with one entry is where the second begins, so `changed` can count its offsets from
    // there.
    const size_t whole = fs::file_size(file);
    Add(*Launch(), "b", {record});
    const Bytes good = *ReadFile(file);
    const auto changed = [&](size_t offset, uint8_t value) {
        Bytes bytes = good;
        bytes[whole + offset] = value;
        return bytes;
    };
    // The second entry's magic, its bounds' first corner, its packed length, and its end.
    const size_t last = good.size() - whole - 1;
    for (const Bytes& bad : {changed(3, 1), changed(11, 0x7f), changed(35, 0x7f),
                             changed(last, good.back() ^ 1), Bytes(good.begin(), good.end() - 1)}) {
        ASSERT_TRUE(WriteFile(file, bad));
        // Reading keeps what comes before the damaged entry. The next entry added takes the
        // damaged one's place, so "c" is found afterwards while "b" stays lost.
        EXPECT_EQ(Cached("abc"), "a");
        Add(*Launch(), "c", {record});
        EXPECT_EQ(Cached("abc"), "ac");
    }
    // Inside the packed streams, damage shows when the mesh is first drawn: it draws nothing.
    ASSERT_TRUE(WriteFile(file, changed(last - 8, good[whole + last - 8] ^ 0x10)));
    const auto config = Launch();
    const std::shared_ptr<Mesh> damaged = config->TryGetMeshes("Day", "b")->at(0);
    damaged->Restore();
    EXPECT_TRUE(damaged->positions.empty());
    config->TryGetMeshes("Day", "a")->at(0)->Restore();
    EXPECT_EQ(config->TryGetMeshes("Day", "a")->at(0)->positions, record.positions);
}

TEST_F(BakeCacheTest, EntriesReadAPartAtATimeReadBackAsWhole) {
    const auto first = Launch();
    Add(*first, "a", {record, std::nullopt, record});
    Add(*first, "b", VertexBakeConfig::Records(3));
    Add(*first, "c", {record});
    const Bytes whole = *ReadFile(file);
    // readWindow is shared by all configs, so its value is kept here and put back at the end for
    // later tests.
    const size_t before = VertexBakeConfig::readWindow;
    // Parts shorter than any entry, parts that end inside one, and the whole file at once.
    for (const size_t window : {size_t{1}, size_t{7}, whole.size() / 2, whole.size() + 1}) {
        VertexBakeConfig::readWindow = window;
        EXPECT_EQ(Cached("abcd"), "abc") << window;
        const auto config = Launch();
        const auto& meshes = *config->TryGetMeshes("Day", "a");
        ASSERT_THAT(meshes, ElementsAre(NotNull(), IsNull(), NotNull())) << window;
        meshes[2]->Restore();
        EXPECT_EQ(meshes[2]->positions, record.positions) << window;
        // A write cut off at the end is left out, and the next entry goes where it began.
        ASSERT_TRUE(WriteFile(file, Bytes(whole.begin(), whole.end() - 3)));
        // Three bytes short spoils "c" alone; "d" then takes its place, which gives "abd".
        EXPECT_EQ(Cached("abcd"), "ab") << window;
        Add(*Launch(), "d", {record});
        EXPECT_EQ(Cached("abcd"), "abd") << window;
        // Put back whole, so that the next window starts from the same three entries.
        ASSERT_TRUE(WriteFile(file, whole));
    }
    VertexBakeConfig::readWindow = before;
}

TEST_F(BakeCacheTest, RecordsWaitInTheFileThatWasOpened) {
    // Baked now, and read back by a later launch.
    const auto first = Launch();
    // Blank meshes that AddMeshes ties to the records: they too are filled only by Restore, from
    // the file.
    const VertexBakeConfig::Meshes baked = {std::make_shared<Mesh>(), std::make_shared<Mesh>()};
    first->AddMeshes("a", {record, record}, baked);
    const auto second = Launch();
    const VertexBakeConfig::Meshes read = *second->TryGetMeshes("Day", "a");
    ASSERT_THAT(read, ElementsAre(NotNull(), NotNull()));
    // The second record, damaged where the file holds it: neither launch kept a copy.
    {
        // The enclosing block closes the stream, which flushes the changed byte before the meshes
        // read it.
        std::fstream held(file, std::ios::in | std::ios::out | std::ios::binary);
        held.seekg(-9, std::ios::end);
        const char byte = static_cast<char>(held.get() ^ 0x10);
        // Reading moved the position on by one, and a file stream needs a seek between reading and
        // writing.
        held.seekp(-9, std::ios::end);
        held.put(byte);
    }
    for (const auto& meshes : {baked, read}) {
        meshes[1]->Restore();
        EXPECT_TRUE(meshes[1]->positions.empty());
    }
    // The first, read from what was opened, though the file is gone.
    first->Save();
    fs::remove(file);
    // These meshes have not been restored before, so their vertices have to be read now and cannot
    // be left over in memory.
    for (const auto& meshes : {baked, read}) {
        meshes[0]->Restore();
        EXPECT_EQ(meshes[0]->positions, record.positions);
    }
    // A bake after that goes into a file of its own, and is read from there.
    const VertexBakeConfig::Meshes later = {std::make_shared<Mesh>()};
    first->AddMeshes("b", {record}, later);
    later[0]->Restore();
    EXPECT_EQ(later[0]->positions, record.positions);
}

TEST_F(BakeCacheTest, AnUnwritableCacheWorksFromMemory) {
    // A folder at the file's own path makes it impossible to open that path as a file for writing.
    fs::create_directories(file);
    const auto config = Launch();
    Add(*config, "a", {record});
    EXPECT_TRUE(config->TryGetMeshes("Day", "a"));
    EXPECT_EQ(Cached("a"), "");
}

TEST_F(WorldTest, SectionsBakeInChunksAndKeepWhatIsTooLarge) {
    Load(1);
    // The section has the same name both times, so the second pass finds the first one's bake in
    // the cache.
    for (const char* pass : {"baked", "cached"}) {
        // Spawned inactive, so that the sources are in place before waking starts the bake.
        SceneObject* section =
            Spawn(R"({"name": "Long", "template": "WorldTest/Section", "active": false})");
        std::vector<MeshRenderer*> sources;
        // The source at 100 falls into the first chunk. Those at 290 and 295 share the second,
        // which exceeds 65000 vertices, so its mesh stays null and both its sources go on drawing,
        // the small one too.
        for (const auto& [z, vertices] : {std::pair(100, 3), {290, 3}, {295, 65001}}) {
            SceneObject* object = SceneObject::Create("", section->Find("Meshes"));
            object->SetPosition({0, 0, z});
            sources.push_back(object->Add<MeshRenderer>());
            sources.back()->mesh = Triangle(vertices);
            sources.back()->SetMaterial(Resources::Require<Material>("Game/Materials/Unbaked"));
        }
        section->SetActive(true);
        const auto baked = section->Require<MeshRenderer>("Bake_0")->mesh;
        baked->Restore();
        EXPECT_EQ(baked->name, "Long.Baked_0") << pass;
        EXPECT_EQ(baked->colors.back().r, 204) << "the sky's 0.55 and the theme's 0.25";
        EXPECT_EQ(section->Require<MeshRenderer>("Bake_1")->mesh, nullptr) << pass;
        EXPECT_FALSE(sources[0]->IsEnabled()) << pass;
        EXPECT_TRUE(sources[1]->IsEnabled() && sources[2]->IsEnabled()) << pass;
    }
}

TEST_F(WorldTest, TheSecondColoursAreTheAlternateThemesOrElseUnlit) {
    // The first theme's alternate is lit by the builder's sun, which grazes the triangle: only the
    // sky's (0.55, 0.58, 0.68) is left. Without an alternate the second colours are the tinted
    // white, neither filtered for the second theme's snow nor lit.
    for (const auto& [theme, expected] : {std::pair(0, Color32{140, 148, 173}), {1, Color32{}}}) {
        ThemeInfo::SetTheme(theme);
        Load(1);
        SceneObject* section =
            Spawn(R"({"name": "Short", "template": "WorldTest/Section", "active": false})");
        auto* source = SceneObject::Create("", section->Find("Meshes"))->Add<MeshRenderer>();
        source->mesh = Triangle();
        source->SetMaterial(Resources::Require<Material>("Game/Materials/Unbaked"));
        section->SetActive(true);
        const auto baked = section->Require<MeshRenderer>("Bake_0")->mesh;
        baked->Restore();
        // The second colours travel as texture coordinates: red and green in uv1, blue in uv2 with
        // a 0 beside it. For the first theme 0.55 * 255 rounds to 140, 0.58 * 255 to 148 and 0.68
        // * 255 to 173.
        ASSERT_EQ(baked->uv1.size(), baked->positions.size()) << theme;
        EXPECT_EQ(baked->uv1.back(), glm::u8vec2(expected.r, expected.g)) << theme;
        EXPECT_EQ(baked->uv2.back(), glm::u8vec2(expected.b, 0)) << theme;
        EXPECT_NE(baked->colors.back(), expected) << theme << ": the first colours are the theme's";
    }
}

TEST_F(WorldTest, ARulePropOfOneMeshIsBakedFromItsTemplateAndPlacedOnlyWhereTheBakeFails) {
    // The plain theme's Tuft is one mesh renderer alone: the bake reads its template, and no copy
    // is made unless its chunk is too large to bake, where the copy is drawn. The winter's Stone
    // bakes levels of its own, so it is placed.
    struct Case {
        int theme;
        size_t besideVertices;
        const char* placed;
        bool baked;
    };
    int number = 0;
    for (const auto& [theme, besideVertices, placed, baked] :
         {Case{0, 3, "", true}, {0, 65001, "Tuft", false}, {1, 3, "Stone", true}}) {
        ThemeInfo::SetTheme(theme);
        Load(1);
        // Named apart, as the bake's cache is kept by name.
        SceneObject* section = Spawn(fmt::format(
            R"({{"name": "Covered{}", "template": "WorldTest/Section", "active": false}})",
            ++number));
        auto* beside = SceneObject::Create("", section->Find("Meshes"))->Add<MeshRenderer>();
        beside->mesh = Triangle(besideVertices);
        beside->SetMaterial(Resources::Require<Material>("Game/Materials/Unbaked"));
        section->SetActive(true);
        const std::string label =
            fmt::format("theme {}, {} vertices beside", theme, besideVertices);
        // The template's own child comes before `beside`, so it is child 0: the spot under which a
        // copy of the prop would be placed.
        const SceneObject* spot = section->Find("Meshes")->Child(0);
        const auto bake = section->Require<MeshRenderer>("Bake_0")->mesh;
        ASSERT_EQ(bake != nullptr, baked) << label;
        EXPECT_EQ(beside->IsEnabled(), !baked) << label;
        if (*placed) {
            ASSERT_EQ(spot->ChildCount(), 1) << label;
            EXPECT_EQ(spot->Child(0)->Name(), placed) << label;
            if (!baked) {
                EXPECT_TRUE(spot->Child(0)->Require<MeshRenderer>()->IsEnabled()) << label;
            }
        } else {
            EXPECT_EQ(spot->ChildCount(), 0) << label;
            const auto tuft = builder->GetPrefab("Tuft")->Get<MeshRenderer>()->mesh;
            tuft->Restore();
            bake->Restore();
            // The tuft's vertices plus the three of the triangle beside it: the template's mesh
            // went into the bake although no copy was made.
            EXPECT_EQ(bake->positions.size(), tuft->positions.size() + 3) << label;
        }
    }
}

TEST_F(WorldTest, PropsSwapTheirSourcesForSharedLevels) {
    // Load comes first, so that the entry goes into Plain. It holds one mesh where the prop has
    // three levels, so it must be replaced and not used.
    Resources::Require<VertexBakeConfig>("WorldTest/Bake")->Load("Plain");
    Resources::Require<VertexBakeConfig>("WorldTest/Bake")->AddMeshes("Stone", {}, {Triangle()});
    Load(1);
    // Counted after Load(1), so all three levels have to be ready before the copy is made.
    const int bakes = VertexFilter::bakeCount;
    SceneObject* stone = Instantiate(Templates::Require("WorldTest/Props/Stone"));
    Frames();
    EXPECT_EQ(VertexFilter::bakeCount, bakes);
    EXPECT_EQ(stone->ChildCount(), 0) << "the levels are drawn from the prop itself";
    const auto drawn = stone->GetAll<MeshRenderer>();
    ASSERT_EQ(drawn.size(), 3u);
    const auto& levels = stone->Get<LodGroup>()->Levels();
    ASSERT_EQ(levels.size(), 3u);
    for (int level = 0; level < 3; ++level) {
        EXPECT_THAT(levels[level].renderers, ElementsAre(drawn[level]));
        EXPECT_EQ(drawn[level]->mesh->name, fmt::format("Stone_Baked_LOD{}", level))
            << "the cached array was too short";
    }
    EXPECT_FLOAT_EQ(levels[1].screenHeight, levels[0].screenHeight * 0.2f);
}

TEST_F(WorldTest, APropsSourcesWaitInTheModelAndBakeAlikeAgain) {
    auto config = Resources::Require<VertexBakeConfig>("WorldTest/Bake");
    config->Load("Plain");
    Load(1);
    SceneObject* original = Templates::Require("WorldTest/Props/Stone");
    const auto sources = original->GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    ASSERT_EQ(sources.size(), 3u);
    const SceneObject* first = Instantiate(original);
    Frames();
    for (const MeshRenderer* source : sources) {
        // Once baked, the sources give up their vertices but keep their bounds.
        EXPECT_TRUE(source->mesh->positions.empty()) << source->Object()->Name();
        EXPECT_FALSE(source->mesh->bounds.IsEmpty()) << source->Object()->Name();
    }

    const int bakes = VertexFilter::bakeCount;
    ThemeInfo::SetTheme(1);  // whose cache lacks it: the next copy bakes again
    const SceneObject* second = Instantiate(original);
    Frames();
    // One bake for each of the three levels. The emptied sources have to be unpacked for it, and
    // the equal positions below show that nothing was lost on the way.
    EXPECT_EQ(VertexFilter::bakeCount, bakes + 3);
    const auto before = first->GetAll<MeshRenderer>();
    const auto after = second->GetAll<MeshRenderer>();
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(after.size(), 3u);
    for (int level = 0; level < 3; ++level) {
        before[level]->mesh->Restore();
        after[level]->mesh->Restore();
        EXPECT_FALSE(after[level]->mesh->positions.empty()) << level;
        EXPECT_EQ(after[level]->mesh->positions, before[level]->mesh->positions) << level;
        // Only the number of colours is compared, since the two themes may light them differently.
        EXPECT_EQ(after[level]->mesh->colors.size(), before[level]->mesh->colors.size()) << level;
    }
}

TEST_F(WorldTest, ABakedPropShowsOneLevelAtATimeByItsDistance) {
    Resources::Require<VertexBakeConfig>("WorldTest/Bake")->Load("Plain");
    Load(1);
    SceneObject* stone = Instantiate(Templates::Require("WorldTest/Props/Stone"));
    Frames();
    const auto drawn = stone->GetAll<MeshRenderer>();
    ASSERT_EQ(drawn.size(), 3u);
    auto* group = stone->Get<LodGroup>();
    // Another bias would shift the distances below, so it is set to 1 here and put back at the
    // end.
    const float bias = std::exchange(RenderQuality::Current().lodBias, 1.0f);
    Bounds bounds;
    for (const MeshRenderer* each : drawn) bounds.Include(each->WorldBounds());
    const Vec3 size = bounds.Size();
    const float height = std::max({size.x, size.y, size.z});
    // With a right angle of view the screen is twice the distance high.
    const float finestUntil = height / (2 * group->Levels()[0].screenHeight);
    const Camera* camera = Spawn(R"({"Camera": {"fieldOfView": 90}})")->Get<Camera>();
    // The second level's limit is a fifth of the first's, so it lasts to five times the distance:
    // 4.9 shows level 1 and 5.1 shows level 2. The coarsest is still shown at 100 times the
    // distance.
    for (const auto& [share, shown] :
         {std::pair(0.5f, 0), {0.99f, 0}, {1.01f, 1}, {4.9f, 1}, {5.1f, 2}, {100.0f, 2}}) {
        camera->Object()->SetPosition(bounds.Center() + Vec3(0, share * finestUntil, 0));
        group->ChooseLevel(*camera);
        for (int level = 0; level < 3; ++level)
            EXPECT_EQ(drawn[level]->hiddenByLod, level != shown) << share << " level " << level;
    }
    RenderQuality::Current().lodBias = bias;
}

TEST_F(WorldTest, AThemeChangeRebakesOnceAndThenOnlyRedresses) {
    // The seed stays the same, so the first section can differ only by its theme.
    const auto meshUnder = [&](int theme) {
        ThemeInfo::SetTheme(theme);
        Start(42);
        return builder->GetFirstSection()->Object()->Require<MeshRenderer>("Bake_0")->mesh;
    };
    const auto plain = meshUnder(0);
    ThemeInfo::SetTheme(1);
    Load(42);
    const Handle pool = WorldBuilder::sectionsPool;
    const int bakes = VertexFilter::bakeCount;
    // This compares pointers: the earlier bake itself is handed out again, not an equal one made
    // anew.
    EXPECT_EQ(meshUnder(0), plain);
    EXPECT_EQ(WorldBuilder::sectionsPool.Get(), pool.Get());
    EXPECT_EQ(VertexFilter::bakeCount, bakes);
}

TEST_F(WorldTest, ASectionThatTheNewThemesCacheLacksIsLeftAsItWas) {
    ThemeInfo::SetTheme(0);
    Start(42);
    WorldSection* section = builder->GetFirstSection();
    const auto mesh = section->Object()->Require<MeshRenderer>("Bake_0")->mesh;
    const size_t children = section->Object()->ChildCount();
    const int bakes = VertexFilter::bakeCount;
    ThemeInfo::SetTheme(1);
    // Redressing relies on bakes that are already cached; when one is missing it reports failure
    // and must leave mesh and children alone.
    EXPECT_FALSE(section->TryRegenerate());
    EXPECT_EQ(VertexFilter::bakeCount, bakes) << "redressing never bakes";
    Frames();  // lets a wrongly discarded child go
    EXPECT_EQ(section->Object()->Require<MeshRenderer>("Bake_0")->mesh, mesh);
    EXPECT_EQ(section->Object()->ChildCount(), children);
}

TEST_F(WorldTest, SceneObjectsCanBeFilteredWithoutLight) {
    SceneObject* object = Spawn(R"({"template": "Game/Props/Pebble",
        "BakeVertexFilters": {"bakeConfig": "WorldTest/Bake"}})");
    Frames();
    EXPECT_EQ(object->Require<MeshRenderer>("Bake_Baked")->mesh->colors,
              object->Get<MeshRenderer>()->mesh->colors);
    EXPECT_FALSE(object->Get<MeshRenderer>()->IsEnabled());
}

TEST_F(WorldTest, AStrayPreferenceFallsBackAndFogBlends) {
    // Theme 7 does not exist, so the first is taken, and the fog distance below is that theme's.
    ThemeInfo::SetThemePreference(7);
    EXPECT_EQ(ThemeInfo::CurrentIndex(), 0);
    ThemeInfo::Current().ApplyFogSettings(0.5f, 2);
    EXPECT_EQ(RenderSettings::Current().fogStart, 200);
}

TEST_F(WorldTest, APropTakesTheTwoBrightestSunsAndDropsItsBareSources) {
    ThemeInfo::SetTheme(1);  // lit by the scene's own lights
    RenderSettings& scene = RenderSettings::Current();
    // With the ambient light black, only a sun could brighten the triangle.
    scene.ambientSkyColor = scene.ambientEquatorColor = scene.ambientGroundColor =
        Color{0, 0, 0, 1};
    auto facingDown = Triangle();
    facingDown->subMeshes = {{0, 2, 1}};
    facingDown->RecalculateNormals();
    ASSERT_LT(facingDown->normals[0].y, -0.99f) << "snow lies only on what faces up";

    // The dim sun alone shines on the triangle; the two bright ones graze it. It comes first in
    // the scene, so only the sorting keeps it out of the bake.
    const auto sun = [](float intensity, const Vec3& forward) {
        SceneObject* object = Spawn(fmt::format(
            R"({{"Light": {{"kind": "Directional", "color": [1, 1, 1, 1], "intensity": {}}}}})",
            intensity));
        // LookRotation needs an up vector that is not parallel to the direction, so the sun that
        // points up takes FORWARD instead.
        object->SetRotation(LookRotation(forward, forward.y == 0 ? UP : FORWARD));
        return object;
    };
    sun(0.5f, UP);
    sun(1, FORWARD);
    sun(0.8f, Vec3(1, 0, 0));

    // Inactive until the renderers are added, as waking starts the bake. Leaf has nothing but its
    // renderer, while Solid also has a collider, which must outlive the renderer.
    SceneObject* lamp = Spawn(R"({"name": "Lamp", "active": false,
        "BakedPropMesh": {"bakeConfig": "WorldTest/Bake"},
        "children": [{"name": "Holder", "children": [{"name": "Leaf"}]},
                     {"name": "Solid", "MeshCollider": {}}]})");
    for (const char* path : {"Holder/Leaf", "Solid"}) {
        auto* renderer = lamp->Require(path)->Add<MeshRenderer>();
        renderer->mesh = facingDown;
        renderer->SetMaterial(Resources::Require<Material>("Game/Materials/Unbaked"));
    }
    lamp->SetActive(true);
    Frames();

    const auto baked = lamp->Require<MeshRenderer>()->mesh;
    EXPECT_THAT(baked->colors, Each(FieldsAre(0, 0, 0, 255))) << "the dim sun was baked in";
    EXPECT_FALSE(lamp->Find("Holder")) << "a holder left empty goes with its only mesh";
    EXPECT_TRUE(lamp->Find("Solid")->Get<MeshCollider>());
    EXPECT_FALSE(lamp->Find("Solid")->Get<MeshRenderer>());
}

}  // namespace
}  // namespace kerfu
