/*
 * Draws small scenes through the engine on a 64 x 64 screen and reads pixels back, or questions
 * the meshes, textures and shaders behind them directly. RenderTest puts a camera with a 90 degree
 * view at the origin; a test then spawns objects from JSON, sets the render quality and draws a
 * frame, which Graphics::ReadScreen returns. With that view a point at (x, y, z) lands on pixel 32
 * + 32 * x / z across and 32 + 32 * y / z up, which gives many of the expected positions. Where no
 * exact colour is known, the same scene is drawn by a second route and the two pictures are
 * compared.
 */
#include <random>
#include <set>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/colour_blocks.h"
#include "engine/render/cube_texture.h"
#include "engine/render/draw_source.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_target.h"
#include "engine/render/sight_line.h"
#include "engine/window/screen.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

constexpr int SIZE = 64;
constexpr Color32 RED{255, 0, 0};
constexpr Color32 GREEN{0, 255, 0};
// Also the background of the fixture's camera, so it is what an uncovered pixel shows.
constexpr Color32 BLUE{0, 0, 255};

/// A unit square in the xy plane that faces -z.
std::shared_ptr<Mesh> Square() {
    auto mesh = std::make_shared<Mesh>();
    // Bottom left, top left, top right, bottom right: tests that add uv0 list their values in this
    // order, and the draw lists below copy the corners in it.
    mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh->subMeshes = {{0, 1, 2, 2, 3, 0}};
    mesh->RecalculateNormals();
    mesh->Changed();
    return mesh;
}

/// A unit square like Square(), of 48 x 48 little squares: large enough to be drawn in pieces.
std::shared_ptr<Mesh> FineSquare() {
    // 48 * 48 squares of two triangles make 4608 triangles, against the two of Square().
    constexpr int SIDE = 48;
    auto fine = std::make_shared<Mesh>();
    fine->subMeshes.emplace_back();
    for (int x = 0; x < SIDE; ++x) {
        for (int y = 0; y < SIDE; ++y) {
            const Vec3 corner = Vec3(x, y, 0) / float{SIDE} - Vec3(0.5f, 0.5f, 0);
            const Vec3 step(1.0f / SIDE, 0, 0);
            const Vec3 up(0, 1.0f / SIDE, 0);
            // Two triangles wound like those of Square(), so that both meshes face the same way;
            // corners are repeated rather than shared, six for each little square.
            for (const Vec3& point : {corner, corner + up, corner + up + step, corner + up + step,
                                      corner + step, corner}) {
                // The size before the push is the index of the point pushed next; the other way
                // round, each index would be one too high.
                fine->subMeshes[0].push_back(static_cast<uint32_t>(fine->positions.size()));
                fine->positions.push_back(point);
            }
        }
    }
    fine->RecalculateNormals();
    fine->Changed();
    return fine;
}

using Triangles = std::vector<std::array<Vec3, 3>>;

/// A mesh of the triangles in their order, which share no corners.
std::shared_ptr<Mesh> MeshOf(const Triangles& triangles) {
    auto mesh = std::make_shared<Mesh>();
    mesh->subMeshes.emplace_back();
    for (const auto& triangle : triangles) {
        for (const Vec3& corner : triangle) {
            mesh->subMeshes[0].push_back(static_cast<uint32_t>(mesh->positions.size()));
            mesh->positions.push_back(corner);
        }
    }
    mesh->RecalculateNormals();
    mesh->Changed();
    return mesh;
}

/// A camera at the origin that looks along +z on a small blue screen.
class RenderTest : public GameTest {
public:
    RenderTest() {
        Screen::SetSize(SIZE, SIZE);
        camera = Spawn(R"({"Camera": {"fieldOfView": 90, "backgroundColor": "#0000ff"}})")
                     ->Get<Camera>();
    }

    /// Gives every mesh renderer in the description the square.
    SceneObject* Show(std::string_view json) {
        SceneObject* object = Spawn(json);
        // They share one mesh, so an edit of `square` reaches each object shown, unless a test
        // gives its renderer another mesh.
        for (auto* renderer : object->GetAllInChildren<MeshRenderer>()) renderer->mesh = square;
        return object;
    }

    static Color32 Pixel(int x = SIZE / 2, int y = SIZE / 2) {
        // Each call draws a whole frame, so two calls are two frames, and Graphics::LastStats
        // afterwards tells of the latest one. Rows count from the bottom.
        EXPECT_TRUE(Engine::Draw());
        return Graphics::ReadScreen()->GetPixel(x, y);
    }

    /// A square over the whole screen that shows its material's picture; that material.
    std::shared_ptr<Material> ShowPictureFillingTheScreen() {
        // At 1 m the view is 2 m wide, which a unit square scaled by 2 fills exactly.
        auto* renderer =
            Show(R"({"position": [0, 0, 1], "scale": 2, "MeshRenderer": {}})")->Get<MeshRenderer>();
        square->uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        auto material = std::make_shared<Material>("Unlit");
        renderer->SetMaterial(material);
        return material;
    }

    /// A sun from the side, tilted down by `pitch` degrees; a wall of the square 6 m ahead that
    /// receives shadows, and the square 3 m ahead to its left that casts one on it.
    MeshRenderer* ShowReceiverAndCaster(float pitch) {
        // The light travels as far to the right as ahead, so without pitch the caster at x = -3, 3
        // m before the wall, throws its shadow on the middle of it, at x = 0; a pitch moves the
        // shadow down.
        Spawn(R"({"Light": {"shadows": true, "shadowColor": [0.5, 0.5, 0.5]}})")
            ->SetRotation(FromEuler(Vec3(pitch, 45, 0)));
        auto* receiver = Show(R"({"position": [0, 0, 6], "scale": 20, "MeshRenderer": {}})")
                             ->Get<MeshRenderer>();
        Show(R"({"position": [-3, 0, 3], "MeshRenderer": {"castShadows": "On"}})");
        return receiver;
    }

    /// Expects the red of each pixel of `picture` within `tolerance` of the same one `like`;
    /// returns how many of those are in a shadow.
    static int CountShadowedAlike(Texture& picture, Texture& like, int tolerance) {
        int shadowed = 0;
        for (int i = 0; i < SIZE * SIZE; ++i) {
            const int expected = like.GetPixel(i % SIZE, i / SIZE).r;
            // 135 is midway between the 90 of a shadowed wall and the 180 of a lit one in
            // LightsShadowsAndFog. Background, with its red of 0, would count as shadowed, but the
            // wall is 20 m wide where the view takes in 12 and leaves none of it visible.
            shadowed += expected < 135;
            EXPECT_NEAR(picture.GetPixel(i % SIZE, i / SIZE).r, expected, tolerance)
                << "pixel " << i;
        }
        return shadowed;
    }

    Camera* camera;
    std::shared_ptr<Mesh> square = Square();
};

TEST_F(RenderTest, ASightLineMeetsOnlyTheSurfacesThatACameraWouldSeeInFrontOfItsTarget) {
    auto* renderer =
        Show(R"({"MeshRenderer": {"material": {"shader": "Unlit"}}})")->Get<MeshRenderer>();
    renderer->Object()->SetPosition({0, 0, 3});
    const auto sees = [](const Vec3& eye, const Vec3& target) {
        // What the line meets within 0.5 m of the target is left out: with the target at 3.3 the
        // square is 0.3 m short of it and does not count, with the target at 6 it is 3 m short and
        // does.
        return !MeshesInSight(eye, target, 0.5f).empty();
    };
    EXPECT_TRUE(sees({0, 0, 0}, {0, 0, 6}));
    // Beside it, within the target's own reach, or behind its back face: nothing in the way.
    EXPECT_FALSE(sees({2, 0, 0}, {2, 0, 6}));
    EXPECT_FALSE(sees({0, 0, 0}, {0, 0, 3.3f}));
    EXPECT_FALSE(sees({0, 0, 6}, {0, 0, 0}));
    // Faded nearly away, it hides nothing; faded only a little, it still does.
    for (const auto& [alpha, hides] : {std::pair(0.1f, false), {0.5f, true}}) {
        Material& own = renderer->OwnMaterial();
        own.blend = Material::Blend::Alpha;
        own.SetColor(Material::MAIN_COLOR, Color(1, 1, 1, alpha));
        EXPECT_EQ(sees({0, 0, 0}, {0, 0, 6}), hides) << alpha;
    }
}

TEST_F(RenderTest, ASightLineToSeveralTargetsFindsWhatHidesAnyOfThemOnce) {
    auto* middle = Show(R"({"position": [0, 0, 3], "MeshRenderer": {}})")->Get<MeshRenderer>();
    auto* right = Show(R"({"position": [2, 0, 3], "MeshRenderer": {}})")->Get<MeshRenderer>();
    // Between the lines, within the box around all of them, but in the way of none.
    Show(R"({"position": [1, 0, 3], "scale": 0.5, "MeshRenderer": {}})");
    // The middle hides the first and the third; the last is within its target's reach.
    const std::vector<Vec3> targets = {{0, 0, 6}, {4, 0, 6}, {0.2f, 0, 6}, {0, 0, 0.3f}};
    // The line to (4, 0, 6) crosses z = 3 at x = 2, on the right square, and the one to (0.2, 0,
    // 6) at x = 0.1, on the middle one. The small square spans 0.75 to 1.25, which neither
    // touches.
    const std::vector<MeshRenderer*> found = MeshesInSight({0, 0, 0}, targets, 0.5f);
    // Compared as a set, so that any order passes; the count below then shows that the middle
    // square, met by two lines, is listed once.
    EXPECT_EQ(std::set(found.begin(), found.end()), std::set<MeshRenderer*>({middle, right}));
    EXPECT_EQ(found.size(), 2u);
}

TEST_F(RenderTest, APackedMeshIsReadInOnceWhenFirstDrawnOrInASightLine) {
    int unpacked = 0;
    // Packed, the square keeps its bounds; read in, it is only its upper left half.
    const auto packed = [&] {
        auto mesh = std::make_shared<Mesh>(*square);
        // The reader keeps its own copy of the square and counts its calls, so `unpacked` tells
        // how often a packed mesh was really read.
        mesh->Evict([&unpacked, whole = *square](Mesh& into) {
            ++unpacked;
            into.positions = whole.positions;
            into.normals = whole.normals;
            into.subMeshes = {{0, 1, 2}};
        });
        return mesh;
    };
    auto* inTheWay = Show(R"({"position": [0, 0, 3], "MeshRenderer": {}})")->Get<MeshRenderer>();
    inTheWay->mesh = packed();
    EXPECT_TRUE(inTheWay->mesh->positions.empty());
    // The line passes through the bounds but through no triangle, which can't be known before the
    // mesh is read in: the count goes to 1.
    EXPECT_TRUE(MeshesInSight({0.3f, -0.3f, 0}, {0.3f, -0.3f, 6}, 0.5f).empty())
        << "the lower right half of its bounds is empty";
    EXPECT_EQ(unpacked, 1);
    EXPECT_FALSE(MeshesInSight({-0.3f, 0.3f, 0}, {-0.3f, 0.3f, 6}, 0.5f).empty());

    auto* drawn = Show(R"({"position": [0, 0, 4], "MeshRenderer": {}})")->Get<MeshRenderer>();
    drawn->mesh = packed();
    EXPECT_TRUE(Engine::Draw());
    // One reading for each of the two meshes: the first was in already, and the draw reads in the
    // second.
    EXPECT_EQ(unpacked, 2);
    EXPECT_EQ(drawn->mesh->positions.size(), 4u);
    EXPECT_TRUE(Engine::Draw());
    EXPECT_EQ(unpacked, 2);
}

TEST_F(RenderTest, AMeshPackedToWaitComesBackTheSameAtItsFirstDraw) {
    Mesh full = *square;
    full.colors = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {1, 2, 3, 4}};
    full.uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    full.uv1 = {{0, 0}, {0, 255}, {255, 255}, {255, 0}};
    full.uv2 = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    Mesh split = full;
    // The empty sub-mesh in the middle must come back in its place, or the third would move up to
    // second.
    split.subMeshes = {{0, 1, 2}, {}, {2, 3, 0}};
    for (const Mesh* original : {square.get(), &full, &split}) {
        auto* renderer =
            Show(R"({"position": [0, 0, 3], "MeshRenderer": {}})")->Get<MeshRenderer>();
        // A copy, so that packing leaves the original's streams to compare with.
        renderer->mesh = std::make_shared<Mesh>(*original);
        Mesh& mesh = *renderer->mesh;
        mesh.Pack();
        EXPECT_TRUE(mesh.IsPacked());
        EXPECT_TRUE(mesh.positions.empty() && mesh.normals.empty() && mesh.colors.empty() &&
                    mesh.uv0.empty() && mesh.uv1.empty() && mesh.uv2.empty());
        EXPECT_EQ(mesh.IndexCount(), 0u);
        // The number of sub-meshes and the bounds can still be read while the mesh is packed,
        // though the indices themselves are gone.
        EXPECT_EQ(mesh.subMeshes.size(), original->subMeshes.size());
        EXPECT_EQ(mesh.bounds.min, original->bounds.min);
        EXPECT_EQ(mesh.bounds.max, original->bounds.max);

        EXPECT_TRUE(Engine::Draw());
        EXPECT_FALSE(mesh.IsPacked());
        EXPECT_EQ(mesh.positions, original->positions);
        EXPECT_EQ(mesh.normals, original->normals);
        EXPECT_EQ(mesh.colors, original->colors);
        EXPECT_EQ(mesh.uv0, original->uv0);
        EXPECT_EQ(mesh.uv1, original->uv1);
        EXPECT_EQ(mesh.uv2, original->uv2);
        EXPECT_EQ(mesh.subMeshes, original->subMeshes);
        renderer->Object()->Destroy();
    }
    // A mesh without streams has nothing to pack, nor has one whose streams are gone.
    Mesh empty;
    empty.Pack();
    EXPECT_FALSE(empty.IsPacked());
    Mesh released = *square;
    released.Release();
    released.Pack();
    EXPECT_FALSE(released.IsPacked());
}

TEST_F(RenderTest, AMeshEvictedRepeatablyPacksAgainAfterItsDrawsAndNoOtherDoes) {
    int unpacked = 0;
    const auto unpack = [&unpacked, whole = *square](Mesh& into) {
        ++unpacked;
        into.positions = whole.positions;
        into.normals = whole.normals;
        into.subMeshes = whole.subMeshes;
        // Called while the mesh is being read in, this must not count as an edit: the mesh can
        // still be packed again, whereas the Changed after a real edit further down ends that.
        into.Changed();
    };
    auto* renderer = Show(R"({"position": [0, 0, 3], "MeshRenderer": {}})")->Get<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(*square);
    Mesh& mesh = *renderer->mesh;
    // Unlike Evict, this keeps the reader for later: PackAgain can drop what was read, and the
    // next draw or Restore calls the reader again.
    mesh.EvictRepeatably(unpack);
    // With this set, the draw that uploads the mesh also empties its streams, so afterwards it is
    // neither packed nor filled and lives on the device alone.
    mesh.releaseAfterUpload = true;
    for (int time = 1; time <= 3; ++time) {
        EXPECT_TRUE(mesh.IsPacked()) << time;
        EXPECT_TRUE(Engine::Draw());
        // The second draw uses the device's copy; another reading would make the count run ahead
        // of `time`.
        EXPECT_TRUE(Engine::Draw());
        EXPECT_EQ(unpacked, time) << "read once for each time it is laid";
        EXPECT_FALSE(mesh.IsPacked());
        EXPECT_TRUE(mesh.positions.empty()) << "the device has it";
        EXPECT_NE(mesh.gpu.data, nullptr);
        mesh.PackAgain();
        EXPECT_EQ(mesh.gpu.data, nullptr) << time;
        EXPECT_EQ(mesh.bounds.max, square->bounds.max);
    }
    // Packed again before its draw, it is read as it was.
    mesh.Restore();
    mesh.PackAgain();
    mesh.Restore();
    // Three from the draws above and one for each Restore.
    EXPECT_EQ(unpacked, 5);
    EXPECT_EQ(mesh.positions, square->positions);
    EXPECT_EQ(mesh.subMeshes, square->subMeshes);

    // Packed once, changed since, or never packed: those stay as they are.
    Mesh once;
    once.Evict(unpack);
    once.Restore();
    Mesh changed;
    changed.EvictRepeatably(unpack);
    changed.Restore();
    // An edit that the reader knows nothing of: packing the mesh again would lose it.
    changed.positions[0].x = 5;
    changed.Changed();
    Mesh plain = *square;
    for (Mesh* each : {&once, &changed, &plain}) {
        const std::vector<Vec3> before = each->positions;
        each->PackAgain();
        EXPECT_FALSE(each->IsPacked());
        EXPECT_EQ(each->positions, before);
    }
    // The five from before, and one each for `once` and `changed`; PackAgain reads nothing.
    EXPECT_EQ(unpacked, 7);
}

TEST_F(RenderTest, ASightLineFindsTheOneTriangleInTheWayOfALargeMesh) {
    // A wall of 16 x 16 squares, 3 m ahead, facing the camera; its triangles in no order, and
    // the square at (2, 5) missing.
    constexpr int SIDE = 16;
    Triangles triangles;
    for (int x = 0; x < SIDE; ++x) {
        for (int y = 0; y < SIDE; ++y) {
            // The hole has wall on all four sides, so the mesh's bounds alone would report a hit
            // there; the triangles themselves have to be tested.
            if (x == 2 && y == 5) continue;
            const Vec3 corner(x, y, 3);
            triangles.push_back({corner, corner + Vec3(0, 1, 0), corner + Vec3(1, 1, 0)});
            triangles.push_back({corner + Vec3(1, 1, 0), corner + Vec3(1, 0, 0), corner});
        }
    }
    std::ranges::shuffle(triangles, std::mt19937(3));
    const auto wall = MeshOf(triangles);
    auto* renderer =
        Spawn(R"({"MeshRenderer": {"material": {"shader": "Unlit"}}})")->Get<MeshRenderer>();
    renderer->mesh = wall;

    // Looks straight ahead through the given x and y, from z = 0 to 6; the z of `through` is not
    // used. The result counts meshes, not triangles: (2.5, 4.5) lies on the diagonal that two
    // triangles share and still gives 1.
    const auto sees = [](const Vec3& through, const SightFilter& wanted = {}) {
        return MeshesInSight(Vec3(through.x, through.y, 0), Vec3(through.x, through.y, 6), 0.5f,
                             Faded::Ignored, wanted)
            .size();
    };
    EXPECT_EQ(sees({2.5f, 4.5f, 0}), 1u);
    EXPECT_EQ(sees({12.25f, 9.75f, 0}), 1u);
    EXPECT_EQ(sees({2.5f, 5.5f, 0}), 0u) << "through the missing square";
    EXPECT_EQ(sees({-0.5f, 4.5f, 0}), 0u) << "beside the wall";
    EXPECT_EQ(sees({2.5f, 4.5f, 0}, [](const MeshRenderer&) { return false; }), 0u)
        << "a mesh that the caller doesn't want is passed over";

    // Moved in place, the wall is asked about where it is now.
    for (Vec3& position : wall->positions) position.x += 100;
    wall->Changed();
    // The same mesh, asked before the move, must now answer from its new positions: the line at
    // 102.5 meets the square that the one at 2.5 met.
    EXPECT_EQ(sees({2.5f, 4.5f, 0}), 0u);
    EXPECT_EQ(sees({102.5f, 4.5f, 0}), 1u);
}

TEST_F(RenderTest, AMeshRenderersBoundsFollowItsParentItsMeshAndItsEdits) {
    SceneObject* parent = Spawn(R"({"children": [{"name": "Shown", "MeshRenderer": {}}]})");
    auto* renderer = parent->Find<MeshRenderer>("Shown");
    renderer->mesh = square;
    const auto center = [renderer] { return renderer->WorldBounds().Center(); };
    EXPECT_EQ(center(), Vec3(0));
    parent->SetPosition({0, 5, 0});
    EXPECT_EQ(center(), Vec3(0, 5, 0));
    renderer->Object()->SetLocalScale(Vec3(2));
    EXPECT_EQ(renderer->WorldBounds().Size(), Vec3(2, 2, 0));
    for (Vec3& position : square->positions) position.x += 1;
    square->Changed();
    // The mesh's shift of 1 is doubled by the renderer's own scale of 2, and the parent's position
    // adds the 5.
    EXPECT_EQ(center(), Vec3(2, 5, 0));
    // Another mesh in the same renderer, with no call that tells the renderer so: its bounds have
    // to follow the assignment alone.
    renderer->mesh = Square();
    EXPECT_EQ(center(), Vec3(0, 5, 0));
    renderer->mesh = nullptr;
    EXPECT_TRUE(renderer->WorldBounds().IsEmpty());
}

TEST_F(RenderTest, DrawsWhereTheCameraSaysAndHidesBackFaces) {
    SceneObject* object = Show(R"({"position": [2, 1, 4],
        "MeshRenderer": {"material": {"shader": "Unlit", "_Color": "#ff0000"}}})");
    const Vec3 point = camera->WorldToScreenPoint(object->Position());
    // 32 + 32 * 2 / 4 = 48 across and 32 + 32 * 1 / 4 = 40 up; the third part is the distance
    // ahead in metres, which ScreenToWorldPoint needs to find the way back.
    EXPECT_LT(glm::distance(point, Vec3(48, 40, 4)), 1e-3f);
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(point), object->Position()), 1e-3f);
    for (const int samples : {0, 2}) {
        RenderQuality::Current().antiAliasing = samples;
        EXPECT_EQ(Pixel(48, 40), RED);
        // The mirror image of the pixel above, which would be red if the picture were drawn
        // flipped.
        EXPECT_EQ(Pixel(16, 40), BLUE);
    }
    // A scale of -1 turns the triangles' winding around, so the culling has to turn with it or the
    // front would vanish.
    object->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Pixel(48, 40), RED) << "a mirrored object still shows its front";
    // A half turn leaves the winding as it was, so the culling stays the same and the camera now
    // looks at the back.
    object->SetLocalRotation(AngleAxis(180, UP));
    EXPECT_EQ(Pixel(48, 40), BLUE);
}

TEST_F(RenderTest, InstancesWhatItSeesAndChoosesLevelsOfDetail) {
    // Three squares ahead and one behind the camera. At (1, 1) they stay clear of the middle
    // pixel, which is read below: even at 5 m the square begins at 32 + 32 * 0.5 / 5, about pixel
    // 35.
    for (const int z : {3, 4, 5, -5}) Show(R"({"MeshRenderer": {}})")->SetPosition({1, 1, z});
    Pixel();
    // Three squares of two triangles, with the one behind left out; alike in mesh and material,
    // they go in one call.
    EXPECT_EQ(Graphics::LastStats().triangles, 6);
    EXPECT_EQ(Graphics::LastStats().drawCalls, 1);

    Show(R"({"position": [0, 0, 2],
        "LodGroup": {"levels": [{"screenHeight": 0.2, "renderers": "Fine"},
                                {"screenHeight": 0.1, "renderers": "Coarse"}]},
        "children": [
          {"name": "Fine", "MeshRenderer": {"material": {"shader": "Unlit", "_Color": "#ff0000"}}},
          {"name": "Coarse", "MeshRenderer": {"material": {"shader": "Unlit", "_Color": "#00ff00"}}}
        ]})");
    // At 2 m the view is 4 m high, so a square of 1 m takes 0.25 of it. The bias multiplies that:
    // 0.25 reaches the 0.2 of Fine, 0.15 just the 0.1 of Coarse, and 0.075 neither, so nothing is
    // drawn.
    for (const auto& [bias, color] : {std::pair(1.0f, RED), {0.6f, GREEN}, {0.3f, BLUE}}) {
        RenderQuality::Current().lodBias = bias;
        EXPECT_EQ(Pixel(), color) << bias;
    }
}

TEST_F(RenderTest, DrawsOnlyThePartsOfALargeMeshInView) {
    // Ground of 64 x 64 squares a metre below the camera, from 32 m behind it to 32 m ahead, its
    // triangles in no order at all.
    constexpr int SIDE = 64;
    Triangles triangles;
    for (int x = 0; x < SIDE; ++x) {
        for (int z = 0; z < SIDE; ++z) {
            const Vec3 corner(x - SIDE / 2, -1, z - SIDE / 2);
            triangles.push_back({corner, corner + Vec3(0, 0, 1), corner + Vec3(1, 0, 1)});
            triangles.push_back({corner + Vec3(1, 0, 1), corner + Vec3(1, 0, 0), corner});
        }
    }
    // Shuffled like this, no stretch of the index list belongs to one place, so the few calls
    // allowed below can leave much out only if the triangles are regrouped first.
    std::ranges::shuffle(triangles, std::mt19937(7));
    const auto ground = MeshOf(triangles);
    Spawn(R"({"MeshRenderer": {"material": {"shader": "Unlit", "_Color": "#ff0000",
                                             "twoSided": true}}})")
        ->Get<MeshRenderer>()
        ->mesh = ground;

    // The horizon is at row 32, and a row y below it meets the ground about 32 / (32 - y) metres
    // ahead: rows 0, 20 and 28 reach from 1 to 8 m. Row 40 looks above it.
    for (const int y : {0, 20, 28}) EXPECT_EQ(Pixel(SIZE / 2, y), RED) << y;
    for (const int x : {0, SIZE - 1}) EXPECT_EQ(Pixel(x, 2), RED) << "the corners near the camera";
    EXPECT_EQ(Pixel(SIZE / 2, 40), BLUE);
    const int drawn = Graphics::LastStats().triangles;
    EXPECT_GT(drawn, 0);
    // The ground has 64 * 64 * 2 = 8192 triangles, so fewer than 5461 may be drawn.
    EXPECT_LT(drawn, std::ssize(triangles) * 2 / 3)
        << "most of what is behind or beside is left out";
    EXPECT_LE(Graphics::LastStats().drawCalls, 6) << "a short gap out of view is drawn over";
}

TEST_F(RenderTest, LightsShadowsAndFog) {
    Spawn(R"({"SceneLighting": {"ambientEquatorColor": "black", "fogColor": "#00ff00",
                                "fogStart": 1, "fogEnd": 7}})");
    Spawn(
        R"({"rotation": [0, 45, 0], "Light": {"shadows": true, "shadowColor": [0.5, 0.5, 0.5]}})");
    Show(R"({"position": [0, 0, 6], "scale": 20, "MeshRenderer": {}})");
    Show(R"({"position": [-3, 0, 3], "MeshRenderer": {"castShadows": "On"}})");
    using enum RenderQuality::Shadows;
    // The sun meets the wall at 45 degrees, and 255 * cos 45 is 180. The shadow colour of 0.5
    // halves that to 90, and without shadows the middle is as bright as the rest.
    for (const auto& [shadows, red] : {std::pair(Soft, 90), {Hard, 90}, {None, 180}}) {
        RenderQuality::Current().shadows = shadows;
        EXPECT_NEAR(Pixel().r, red, 2);
        // Pixel 50 looks at x = 6 * 18 / 32, about 3.4 m, well off the shadow, which spans -0.5 to
        // 0.5.
        EXPECT_NEAR(Pixel(50, 32).r, 180, 2);
    }
    RenderSettings::Current().fog = true;
    // The corners are about 15.4 m away but the middle just 6, short of the fog's end at 7: full
    // fog there shows that it is worked out at the corners and carried across.
    EXPECT_EQ(Pixel(), GREEN) << "all its corners are beyond the fog's end";
    // Now even the wall's nearest point, 6 m ahead, is past the end. Drawn, the wall would be
    // green, so blue shows that it was skipped.
    RenderSettings::Current().fogEnd = 5;
    EXPECT_EQ(Pixel(), BLUE) << "what the fog hides whole is left out";
}

TEST_F(RenderTest, AShadowFallsWholeOnAReceiverDrawnInPieces) {
    // Only the pieces within a shadow's reach look it up: each pixel that the shadow darkens on
    // the square drawn whole must be as dark on the same square drawn in pieces.
    auto* receiver = ShowReceiverAndCaster(0);
    for (const auto shadows : {RenderQuality::Shadows::Soft, RenderQuality::Shadows::Hard}) {
        RenderQuality::Current().shadows = shadows;
        std::vector<std::shared_ptr<Texture>> pictures;
        // The square drawn whole comes first, so pictures[0] is the one to compare with.
        for (const auto& mesh : {square, FineSquare()}) {
            receiver->mesh = mesh;
            ASSERT_TRUE(Engine::Draw());
            pictures.push_back(Graphics::ReadScreen());
        }
        const int shadowed = CountShadowedAlike(*pictures[1], *pictures[0], 2);
        // The shadow is 1 m wide on a wall where a metre takes about 5 pixels, so some 28 pixels
        // are dark: well above the lower limit and far below a quarter of the screen.
        EXPECT_GT(shadowed, 8) << "the caster's shadow shows";
        EXPECT_LT(shadowed, SIZE * SIZE / 4) << "and not everywhere";
    }
}

TEST_F(RenderTest, ASolidReceiverLooksItsShadowUpOnlyAroundWhereItMayFall) {
    // A solid receiver is drawn whole without the look-up, then again with it where a shadow may
    // fall. Drawn blended at full opacity, in one draw that looks it up everywhere, it must look
    // the same: a bound too tight would cut a shadow off.
    auto* receiver = ShowReceiverAndCaster(30);
    Show(R"({"position": [2, 1.5, 4], "scale": 0.5, "MeshRenderer": {"castShadows": "On"}})");
    for (const auto shadows : {RenderQuality::Shadows::Soft, RenderQuality::Shadows::Hard}) {
        RenderQuality::Current().shadows = shadows;
        for (const auto& mesh : {square, FineSquare()}) {
            receiver->mesh = mesh;
            std::vector<std::shared_ptr<Texture>> pictures;
            std::vector<int> calls;
            // Opaque comes first: pictures[0] and calls[0] belong to the route with the second
            // draw, and the blended picture is the reference.
            for (const auto blend : {Material::Blend::Opaque, Material::Blend::Alpha}) {
                auto material = std::make_shared<Material>("Lit");
                material->blend = blend;
                receiver->SetMaterial(material);
                ASSERT_TRUE(Engine::Draw());
                pictures.push_back(Graphics::ReadScreen());
                calls.push_back(Graphics::LastStats().drawCalls);
            }
            EXPECT_GT(CountShadowedAlike(*pictures[0], *pictures[1], 1), 16)
                << "both casters' shadows show";
            // The extra call can be counted for the plain square, which is drawn in one piece; the
            // calls of the fine one also depend on its pieces.
            if (mesh == square) {
                EXPECT_EQ(calls[0], calls[1] + 1) << "drawn twice, not blended";
            }
        }
    }
}

TEST(ShadowReachTest, DarkensWhatLiesBehindEachCasterHoweverFar) {
    // In the light's space, shadows fall towards +z; each caster's reach ends 60 m behind it.
    gl::ShadowReach reach;
    // These bounds have the reach already added: the first caster ends at z = 1 and the second at
    // z = 5, and 60 more make 61 and 65.
    for (const Bounds& caster : {Bounds{{0, 0, 0}, {2, 2, 61}}, Bounds{{10, 0, 5}, {11, 1, 65}}}) {
        reach.casters.push_back(caster);
        // Grows with each caster to the box around all of them, here from (0, 0, 0) to (11, 2,
        // 65).
        reach.covered.Include(caster);
    }
    const struct {
        Bounds receiver;
        std::vector<Bounds> darkened;
        bool looksUp;
        const char* what;
    } cases[] = {
        {{{-5, -5, 3}, {5, 5, 4}}, {{{0, 0, 3}, {2, 2, 4}}}, true, "behind one caster"},
        {{{1, 1, -4}, {3, 3, -1}}, {}, false, "in front of it"},
        {{{1, 1, -4}, {3, 3, 2}}, {{{1, 1, 0}, {2, 2, 2}}}, true, "from in front to behind"},
        {{{3, 3, 0}, {9, 9, 70}}, {}, false, "beside both"},
        {{{1, -1, 100}, {12, 3, 101}},
         {{{1, 0, 100}, {2, 2, 101}}, {{10, 0, 100}, {11, 1, 101}}},
         false,
         "beyond both reaches"},
        {{{-1, -1, 6}, {12, 3, 7}},
         {{{0, 0, 6}, {2, 2, 7}}, {{10, 0, 6}, {11, 1, 7}}},
         true,
         "behind both"},
    };
    for (const auto& [receiver, darkened, looksUp, what] : cases) {
        std::vector<Bounds> found;
        // Cuts the receiver to each caster's width and height and to what lies behind its near
        // side, without minding the far end of the reach: a receiver at z = 100 still yields two
        // boxes.
        reach.Darkened(receiver, found);
        // The boxes are then compared by index, so they have to come in the order of the casters.
        ASSERT_EQ(found.size(), darkened.size()) << what;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].min, darkened[i].min) << what;
            EXPECT_EQ(found[i].max, darkened[i].max) << what;
        }
        // What lies beyond every reach doesn't look a shadow up, though the map would darken it.
        EXPECT_EQ(reach.MayFallOn(receiver), looksUp) << what;
    }
}

TEST_F(RenderTest, SkyFacesStandUprightAroundTheViewer) {
    // Reds that the sky's colour blocks hold exactly, one for each face.
    constexpr uint8_t REDS[CubeTexture::FACE_COUNT] = {0, 41, 82, 123, 165, 206};
    auto cube = std::make_shared<CubeTexture>(8);
    for (int i = 0; i < CubeTexture::FACE_COUNT; ++i) {
        Texture face(8, 8);
        for (int n = 0; n < 64; ++n) {
            const auto full = [](bool on) { return static_cast<uint8_t>(on ? 255 : 0); };
            // Red names the face, green tells the right half from the left and blue the upper from
            // the lower, so a single pixel shows which face is seen and which way up it stands.
            face.SetPixel(n % 8, n / 8, {REDS[i], full(n % 8 >= 4), full(n >= 32), 255});
        }
        cube->faces[i] = ToColourBlocks(face);
    }
    RenderSettings::Current().skybox = std::make_shared<Material>("Custom/Skybox");
    RenderSettings::Current().skybox->textures["_Tex"].cube = cube;
    // Right of and below the middle: 165 is face 4, straight ahead, with green on for the right
    // half and blue off for the lower.
    EXPECT_EQ(Pixel(48, 16), (Color32{165, 255, 0}));
    // A quarter turn brings face 0 into view, whose red is 0; left of and above the middle, green
    // is off and blue on.
    camera->Object()->SetRotation(AngleAxis(90, UP));
    EXPECT_EQ(Pixel(16, 48), (Color32{0, 0, 255}));
}

constexpr Color32 SAND{240, 210, 180};
using SkyFaces = std::vector<Texture>;

/// A sky of 16 texels a side: sand below, up to `plainRows` rows of the side faces, and a blue
/// that darkens upwards above.
SkyFaces SandAndSkyFaces(int plainRows) {
    constexpr int TEXELS = 16;
    SkyFaces faces;
    for (int i = 0; i < CubeTexture::FACE_COUNT; ++i) {
        faces.emplace_back(TEXELS, TEXELS);
        for (int y = 0; y < TEXELS; ++y) {
            for (int x = 0; x < TEXELS; ++x) {
                // Face 3 is the bottom, sand throughout, and face 2 the top, which has none. The
                // other four are sand up to the same row, so the sky is plain all the way round
                // below one height.
                const bool sand = i == 3 || (i != 2 && y < plainRows);
                // The sides end at 255 - 120 = 135 and the top goes on from 127 down to 7, so the
                // value never drops below zero and wraps.
                const auto blue = static_cast<uint8_t>(255 - y * 8 - (i == 2) * 128);
                faces[i].SetPixel(x, y, sand ? SAND : Color32{40, 90, blue});
            }
        }
    }
    return faces;
}

std::shared_ptr<CubeTexture> CubeOf(const SkyFaces& faces) {
    auto cube = std::make_shared<CubeTexture>(faces[0].width);
    for (int i = 0; i < CubeTexture::FACE_COUNT; ++i) cube->SetFace(i, CubeTexture::Pack(faces[i]));
    return cube;
}

std::shared_ptr<CubeTexture> SandAndSky(int plainRows) {
    return CubeOf(SandAndSkyFaces(plainRows));
}

TEST_F(RenderTest, ASkyPlainBelowIsClearedThereAndLooksTheSame) {
    // A texel of sand a step off, as a lossy file keeps it, is still plain.
    auto almostPlain = SandAndSkyFaces(8);
    almostPlain[0].SetPixel(3, 2, {242, 208, 181});
    auto bottomNotPlain = SandAndSkyFaces(8);
    // One dark texel in the bottom face leaves no height below which the sky is plain, so -1,
    // straight down, is expected.
    bottomNotPlain[3].SetPixel(5, 5, {0, 0, 0});
    auto oddTexel = SandAndSkyFaces(8);
    // One height serves all round, so this texel in row 2 of a single side face lowers the plain
    // part of the whole sky.
    oddTexel[4].SetPixel(0, 2, {200, 0, 0});
    // Rows from the bottom: the lowest that is not plain, less one for filtering, in the middle
    // of a side face, where a row is lowest.
    const auto heightBelowRow = [](float row) {
        // For row 8 this is -1 + 2 * 7 / 16 = -0.125 on a face one unit away, and the direction to
        // it, made one unit long, has a height of about -0.124.
        const float y = -1 + 2 * (row - 1) / 16;
        return y / std::sqrt(1 + y * y);
    };
    // Heights are the y of a unit direction. With 12 plain rows the face's y is -1 + 2 * 11 / 16 =
    // 0.375, and at the side of the face the squared length is 1 + 1 + 0.375 * 0.375: the longer
    // the direction, the lower its height once it is made a unit.
    const struct {
        std::shared_ptr<CubeTexture> cube;
        float plainBelow;
    } cases[] = {
        {SandAndSky(8), heightBelowRow(8)},
        {CubeOf(almostPlain), heightBelowRow(8)},
        {CubeOf(oddTexel), heightBelowRow(2)},
        // Above the middle a row is lowest at the face's sides.
        {SandAndSky(12), 0.375f / std::sqrt(2 + 0.375f * 0.375f)},
        {CubeOf(bottomNotPlain), -1},
    };
    RenderSettings::Current().skybox = std::make_shared<Material>("Custom/Skybox");
    auto& slot = RenderSettings::Current().skybox->textures["_Tex"];
    for (const auto& [cube, plainBelow] : cases) {
        cube->FindPlainPart();
        EXPECT_NEAR(cube->plainBelow, plainBelow, 1e-5f);
        // Sand's red of 240 is held as 29 of 31 and comes back as 239, its green of 210 as 52 of
        // 63, giving 211, and its blue of 180 as 22 of 31, giving 181.
        if (plainBelow > -1) {
            // The sand as its blocks hold it: in 5, 6 and 5 bits.
            EXPECT_EQ(cube->plainColor, (Color32{239, 211, 181}));
        }
    }

    // Drawn only above its plain part, over a clear of the sand, the sky looks as it does drawn
    // whole, whichever way the camera looks.
    for (const int plainRows : {8, 12}) {
        const auto cube = SandAndSky(plainRows);
        cube->FindPlainPart();
        for (const Vec3& angles : {Vec3(0), Vec3(30, 20, 0), Vec3(-60, 0, 25), Vec3(80, 0, 0),
                                   Vec3(-89, 45, 0), Vec3(10, 130, -40)}) {
            camera->Object()->SetRotation(Quat(glm::radians(angles)));
            // Made of the same faces, but FindPlainPart isn't called on it, so this sky is drawn
            // without the shortcut.
            const auto whole = SandAndSky(plainRows);
            slot.cube = whole;
            ASSERT_TRUE(Engine::Draw());
            const auto expected = Graphics::ReadScreen();
            slot.cube = cube;
            ASSERT_TRUE(Engine::Draw());
            const auto seen = Graphics::ReadScreen();
            int differing = 0;
            for (size_t i = 0; i < seen->pixels.size(); ++i) {
                // Counts bytes, not pixels, and forgives one level of difference in each.
                differing += std::abs(seen->pixels[i] - expected->pixels[i]) > 1;
            }
            EXPECT_EQ(differing, 0) << plainRows << " plain rows, looking " << angles.x << ", "
                                    << angles.y << ", " << angles.z;
        }
    }
}

struct GreenSheet : DrawSource {
    GreenSheet() {
        const auto square = Square();
        for (const Vec3& corner : square->positions) list.vertices.push_back({corner, GREEN});
        list.indices = square->subMeshes[0];
        // The clip is in the list's own space: x from 0 to 1 and y from -1 to 1, so the left half
        // of the square is cut away.
        list.batches = {{.indexCount = 6, .scissor = Rect{0, -1, 1, 2}}};
    }
    std::optional<Submission> SubmitOverlay() override {
        // 20 pixels wide around (10, 10), the square would cover 0 to 20; clipped, it starts at
        // 10, so pixel 15 is green and pixel 5 is not.
        return Submission{&list, ComposeMatrix({10, 10, 0}, Quat(), Vec3(20))};
    }
    std::optional<Submission> SubmitToCamera(const Camera& viewer) override {
        // Cameras that draw to the screen get nothing, so there the sheet shows as an overlay
        // alone.
        if (!viewer.target) return std::nullopt;
        return Submission{&list, ComposeMatrix(FORWARD, Quat(), Vec3(1))};
    }

    // Submissions point at this list, so the sheet must outlive the frames that draw it.
    DrawList list;
};

TEST_F(RenderTest, DrawListsAreClippedOnScreenAndInTargets) {
    // Nothing hands the sheet to the engine: making a DrawSource is enough for it to be asked.
    const GreenSheet sheet;
    EXPECT_EQ(Pixel(15, 10), GREEN);
    EXPECT_EQ(Pixel(5, 10), BLUE);

    camera->SetEnabled(false);
    // Transparent, so that an alpha of 0 tells an uncovered pixel of the target from a drawn one.
    camera->backgroundColor = Color::Clear();
    camera->target = std::make_shared<RenderTarget>(32, 32, 4);
    // Called by hand, as the camera is switched off. A metre ahead, the clipped sheet covers
    // pixels 16 to 24 of the target's 32.
    camera->Render();
    const auto picture = camera->target->ReadPixels();
    EXPECT_EQ(picture->GetPixel(20, 16), GREEN);
    EXPECT_EQ(picture->GetPixel(12, 16).a, 0);
}

TEST_F(RenderTest, AFinelyCutCasterFarFromTheMiddleOfTheWorldCastsInFog) {
    // A finely cut square, so that it is drawn in pieces, in fog that ends far beyond it but
    // short of the world's middle.
    const std::shared_ptr<Mesh> fine = FineSquare();
    Spawn(R"({"SceneLighting": {"ambientEquatorColor": "black", "fogColor": "#00ff00",
                                "fogStart": 40, "fogEnd": 50}})");
    RenderSettings::Current().fog = true;
    Spawn(
        R"({"rotation": [0, 45, 0], "Light": {"shadows": true, "shadowColor": [0.5, 0.5, 0.5]}})");
    // Camera, wall and caster stand 100 m to the right of where LightsShadowsAndFog has them, so
    // the same 90 and 180 are expected. A distance taken from the world's middle would put the
    // caster past the fog's end at 50.
    camera->Object()->SetPosition({100, 0, 0});
    Show(R"({"position": [100, 0, 6], "scale": 20, "MeshRenderer": {}})");
    Show(R"({"position": [97, 0, 3], "MeshRenderer": {"castShadows": "On"}})")
        ->Get<MeshRenderer>()
        ->mesh = fine;
    RenderQuality::Current().shadows = RenderQuality::Shadows::Hard;
    EXPECT_NEAR(Pixel().r, 90, 2);
    EXPECT_NEAR(Pixel(50, 32).r, 180, 2);
}

TEST_F(RenderTest, SmoothingSoftensEdgesAndLeavesSurfacesAlone) {
    // Turned by 30 degrees, so that none of the sides runs along the pixel grid.
    Show(R"({"position": [0, 0, 2], "rotation": [0, 0, 30], "scale": 1.5,
             "MeshRenderer": {"material": {"shader": "Unlit", "_Color": "#ff0000"}}})");
    for (const int samples : {0, 2}) {
        RenderQuality::Current().antiAliasing = samples;
        ASSERT_TRUE(Engine::Draw());
        const auto picture = Graphics::ReadScreen();
        int between = 0;
        for (int i = 0; i < SIZE * SIZE; ++i) {
            const Color32 pixel = picture->GetPixel(i % SIZE, i / SIZE);
            // A pixel of neither colour is a blend of the two, which smoothing alone makes.
            between += pixel != RED && pixel != BLUE;
        }
        EXPECT_EQ(picture->GetPixel(SIZE / 2, SIZE / 2), RED) << samples;
        EXPECT_EQ(picture->GetPixel(2, 2), BLUE) << samples;
        if (samples) {
            // Each of the four slanted sides crosses at least a pixel a row.
            EXPECT_GT(between, 2 * SIZE) << "edges are smoothed";
        } else {
            EXPECT_EQ(between, 0);
        }
    }
}

TEST_F(RenderTest, SmoothingKeepsThePictureUprightAndUnmirrored) {
    // A square in one quarter of the screen, which smoothing must leave there.
    Show(R"({"position": [0.25, 0.25, 1],
             "MeshRenderer": {"material": {"shader": "Unlit", "_Color": "#ff0000"}}})");
    // The unsmoothed picture's four pixels, then the smoothed one's: samples / 2 is 0 or 1.
    std::array<std::vector<Color32>, 2> quarters;
    for (const int samples : {0, 2}) {
        RenderQuality::Current().antiAliasing = samples;
        // The square covers pixels 24 to 56 both ways, so (48, 48) alone is red; a picture turned
        // over or mirrored would move the red to another of the four.
        for (const int y : {16, 48}) {
            for (const int x : {16, 48}) quarters[samples / 2].push_back(Pixel(x, y));
        }
    }
    EXPECT_EQ(std::ranges::count(quarters[0], RED), 1);
    EXPECT_EQ(std::ranges::count(quarters[0], BLUE), 3);
    EXPECT_EQ(quarters[1], quarters[0]);
}

/// A green sheet from x = 40 to 48 of the screen, which only cameras after the first draw.
struct SheetForSecondCamera : GreenSheet {
    std::optional<Submission> SubmitOverlay() override { return std::nullopt; }
    std::optional<Submission> SubmitToCamera(const Camera& viewer) override {
        // Order 0 is the fixture's own camera, whose description names no order.
        if (viewer.order == 0) return std::nullopt;
        // Of the half-metre square around x = 0.25 the clip leaves 0.25 to 0.5, which a metre
        // ahead is pixels 40 to 48; upwards it spans 24 to 40.
        return Submission{&list, ComposeMatrix({0.25f, 0, 1}, Quat(), Vec3(0.5f))};
    }
};

TEST_F(RenderTest, AnInterfaceCameraDrawsOverTheSmoothedPicture) {
    // The sheet shows only to a second camera that keeps the first one's picture; it goes on after
    // the first one's edges are smoothed.
    const SheetForSecondCamera sheet;
    Show(R"({"position": [-0.5, 0, 1], "MeshRenderer": {"material": {"shader": "Unlit",
                                                                   "_Color": "#ff0000"}}})");
    // Clearing the depth alone keeps the first camera's colours, so red and blue still show beside
    // the sheet.
    Camera* second =
        Spawn(R"({"Camera": {"fieldOfView": 90, "clear": "Depth", "order": 1}})")->Get<Camera>();
    for (const int samples : {0, 2}) {
        RenderQuality::Current().antiAliasing = samples;
        EXPECT_EQ(Pixel(16, 32), RED) << samples;
        EXPECT_EQ(Pixel(40, 32), GREEN) << samples;
        EXPECT_EQ(Pixel(56, 32), BLUE) << samples;
    }
    second->SetEnabled(false);
    EXPECT_EQ(Pixel(40, 32), BLUE);
}

TEST_F(RenderTest, TheSceneDrawnSmallIsEnlargedUnderASharpInterfaceInItsPlace) {
    // A red square over the left half, and beside it the sheet, drawn by a second camera that sees
    // the interface alone.
    const SheetForSecondCamera sheet;
    SceneObject* red = Show(R"({"position": [-0.5, 0, 1], "MeshRenderer": {"material": {
                                    "shader": "Unlit", "_Color": "#ff0000"}}})");
    // Limited to the UI layer, this camera doesn't draw the red square again at the screen's own
    // size, which would cover the edge blended by enlarging.
    Spawn(R"({"Camera": {"fieldOfView": 90, "clear": "Depth", "order": 1, "layers": ["UI"]}})");
    RenderQuality& quality = RenderQuality::Current();
    quality.antiAliasing = 0;
    for (const float scale : {1.0f, 0.5f}) {
        // At 0.5 the scene is drawn at 32 x 32 and enlarged to the screen's 64 x 64.
        quality.sceneScale = scale;
        // Where things are on the screen doesn't depend on the size they are drawn at.
        EXPECT_LT(glm::distance(camera->WorldToScreenPoint(red->Position()), Vec3(16, 32, 1)),
                  1e-3f);
        ASSERT_TRUE(Engine::Draw());
        const auto picture = Graphics::ReadScreen();
        ASSERT_EQ(picture->width, SIZE);
        ASSERT_EQ(picture->height, SIZE);
        EXPECT_EQ(picture->GetPixel(16, 32), RED) << scale;
        EXPECT_EQ(picture->GetPixel(56, 32), BLUE) << scale;
        // The square's edge, between pixels 31 and 32, is blended when enlarged; the sheet's,
        // drawn at the screen's own size, stays sharp.
        const Color32 edge = picture->GetPixel(31, 32);
        // Halved, pixel 31 falls a quarter of the way from small pixel 15, red, to 16, blue;
        // filtering between them gives a red of about 191, no longer pure but above 128.
        EXPECT_EQ(edge == RED, scale == 1) << scale;
        EXPECT_GT(edge.r, 128) << scale;
        // The sheet's first and last columns; the next line reads the ones just outside it.
        for (const int x : {40, 47}) EXPECT_EQ(picture->GetPixel(x, 32), GREEN) << scale;
        for (const int x : {39, 48}) EXPECT_EQ(picture->GetPixel(x, 32), BLUE) << scale;
    }
}

TEST_F(RenderTest, TheSceneDrawnSmallSwitchesCleanlyAndNeverWithSmoothing) {
    Show(R"({"position": [0, 0, 2], "rotation": [0, 0, 30], "scale": 1.5,
             "MeshRenderer": {"material": {"shader": "Unlit", "_Color": "#ff0000"}}})");
    RenderQuality& quality = RenderQuality::Current();
    const auto draw = [&](int samples, float scale) {
        quality.antiAliasing = samples;
        quality.sceneScale = scale;
        EXPECT_TRUE(Engine::Draw());
        return Graphics::ReadScreen()->pixels;
    };
    const auto sharp = draw(0, 1);
    const auto half = draw(0, 0.5f);
    const auto smoothed = draw(2, 1);
    EXPECT_NE(half, sharp);
    EXPECT_NE(half, smoothed);
    // Smoothing wins: a picture smoothed and enlarged would only be softer.
    EXPECT_EQ(draw(2, 0.5f), smoothed);
    EXPECT_EQ(draw(0, 0.75f), draw(0, 0.75f));
    // Settings used before must give the same bytes again, so nothing of the pictures in between
    // may be kept.
    EXPECT_EQ(draw(0, 0.5f), half);
    EXPECT_EQ(draw(0, 1), sharp);
    // A screen of another size gets pictures of its own.
    Screen::SetSize(SIZE / 2, SIZE / 2);
    draw(0, 0.5f);
    const auto resized = Graphics::ReadScreen();
    EXPECT_EQ(resized->width, SIZE / 2);
    EXPECT_EQ(resized->GetPixel(SIZE / 4, SIZE / 4), RED);
    EXPECT_EQ(resized->GetPixel(1, 1), BLUE);
}

/// An overlay of one square batch, `size` pixels wide, whose lower left corner is at `at`.
struct OverlaySquare : DrawSource {
    // Square() is centred on its origin, so the transform moves it by half its size to bring the
    // lower left corner to `at`.
    OverlaySquare(Vec2 at, float size, Color32 color, bool soft, int order)
        : transform(ComposeMatrix(Vec3(at + size / 2, 0), Quat(), Vec3(size))), order(order) {
        const auto square = Square();
        for (const Vec3& corner : square->positions) list.vertices.push_back({corner, color});
        list.indices = square->subMeshes[0];
        list.batches = {{.indexCount = 6, .soft = soft}};
    }
    std::optional<Submission> SubmitOverlay() override {
        return Submission{&list, transform, order};
    }

    DrawList list;
    Mat4 transform;
    int order;
};

TEST_F(RenderTest, SoftOverlaysGoWithTheSmallSceneOnlyWhereNothingDrawnBeforeThemCoversThem) {
    RenderQuality& quality = RenderQuality::Current();
    quality.antiAliasing = 0;
    quality.sceneScale = 0.5f;
    // Two glows: the left one alone, the right one over a sharp square of an earlier overlay.
    const Color32 glow{255, 255, 0, 255};
    // Lies exactly where the right glow goes. Being earlier and sharp, it keeps that glow from
    // being drawn with the small scene, which would put it under the square.
    const OverlaySquare under({32, 0}, 32, RED, false, 0);
    const OverlaySquare left({0, 0}, 32, glow, true, 1);
    const OverlaySquare right({32, 0}, 32, glow, true, 1);
    ASSERT_TRUE(Engine::Draw());
    auto picture = Graphics::ReadScreen();
    EXPECT_EQ(picture->GetPixel(16, 16), glow);
    EXPECT_EQ(picture->GetPixel(48, 16), glow) << "the glow stays over the square";
    // The left glow went with the scene, which is enlarged: its edge is blended; the right one,
    // drawn at the screen's size, is sharp.
    EXPECT_NE(picture->GetPixel(16, 32), glow);
    // Row 32 is the first above the glow, whose own rows end at 31; enlarging spreads the edge
    // over both, so the pixel has neither colour.
    EXPECT_NE(picture->GetPixel(16, 32), BLUE);
    EXPECT_EQ(picture->GetPixel(48, 31), glow);
    EXPECT_EQ(picture->GetPixel(48, 32), BLUE);

    // An interface drawn by a second camera goes over the scene, and the overlays over it, so the
    // glows wait for it.
    const SheetForSecondCamera sheet;
    Spawn(R"({"Camera": {"fieldOfView": 90, "clear": "Depth", "order": 1, "layers": ["UI"]}})");
    ASSERT_TRUE(Engine::Draw());
    picture = Graphics::ReadScreen();
    // The sheet reaches from row 24 to 40 and the right glow ends at 32: at row 28 the two
    // overlap, and at row 36 the sheet is alone.
    EXPECT_EQ(picture->GetPixel(44, 28), glow) << "the glow goes over the interface";
    EXPECT_EQ(picture->GetPixel(44, 36), GREEN);
    EXPECT_EQ(picture->GetPixel(16, 32), BLUE) << "the left glow is drawn sharp";
}

/// A picture of `width` x 4 pixels, its left half `left` and its right half `right`.
Bytes Halves(int width, Color32 left, Color32 right) {
    Texture picture(width, 4);
    for (int i = 0; i < width * 4; ++i)
        picture.SetPixel(i % width, i / width, i % width < width / 2 ? left : right);
    return picture.EncodePng();
}

TEST_F(RenderTest, PicturesDrawFromTheirFilesAndTakePastedBlocksLater) {
    const auto material = ShowPictureFillingTheScreen();
    const auto show = [&](std::shared_ptr<Texture> texture) {
        material->SetTexture("_MainTex", std::move(texture));
        // Two frames, so the second one also shows the picture after it has gone to the device.
        return std::pair(Pixel(16, 32), Pixel(48, 32));
    };
    // Opaque black: what a picture shows where its pixels were not filled yet or could not be
    // decoded.
    const Color32 clear{0, 0, 0, 255};

    const auto loaded = Texture::DecodeLater(Halves(8, RED, GREEN));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width, 8);
    EXPECT_EQ(loaded->height, 4);
    EXPECT_TRUE(loaded->IsPacked());
    EXPECT_EQ(show(loaded), std::pair(RED, GREEN));
    EXPECT_TRUE(loaded->IsPacked() && loaded->pixels.capacity() == 0)
        << "the device holds the pixels";
    // The right half in white, 4 x 4 pixels of 4 bytes. The file no longer tells the whole
    // picture, so the texture has to hold pixels of its own from here on.
    loaded->Paste(4, 0, 4, 4, std::vector<uint8_t>(4 * 4 * 4, 255));
    EXPECT_EQ(show(loaded), std::pair(RED, Color32{255, 255, 255}));
    EXPECT_EQ(loaded->GetPixel(6, 2), (Color32{255, 255, 255})) << "the pasted pixels are its own";
    // Has the whole picture sent again; if the paste had reached the device alone, the file's
    // green would come back.
    loaded->Changed();
    EXPECT_EQ(show(loaded), std::pair(RED, Color32{255, 255, 255}));

    // Keeps no pixels in memory: once a draw has carried the pasted blocks to the device, `pixels`
    // and `patches` are both empty.
    const auto onDevice =
        std::make_shared<Texture>(8, 4, Texture::Format::Rgba, Texture::Keeping::OnDeviceOnly);
    const auto block = [](Color32 color) {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < 16; ++i)
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        return pixels;
    };
    onDevice->Paste(0, 0, 4, 4, block(GREEN));
    EXPECT_EQ(show(onDevice), std::pair(GREEN, clear));
    onDevice->Paste(4, 0, 4, 4, block(RED));
    EXPECT_EQ(show(onDevice), std::pair(GREEN, RED));
    EXPECT_TRUE(onDevice->pixels.empty() && onDevice->patches.empty());
    // A block of 4 from x = 6 would end at 10, past the width of 8.
    EXPECT_THROW(onDevice->Paste(6, 0, 4, 4, block(RED)), std::out_of_range);

    Bytes damaged = Halves(8, RED, GREEN);
    // A PNG's signature and header chunk take 33 bytes, so 40 keep the size readable and lose the
    // pixels; the 20 bytes tried last end before the height.
    damaged.resize(40);
    const auto broken = Texture::DecodeLater(damaged);
    ASSERT_NE(broken, nullptr) << "its header is whole";
    EXPECT_EQ(show(broken), std::pair(clear, clear));
    // Two frames were drawn from the broken picture, yet its failure is reported once.
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Texture::DecodeLater(Bytes(damaged.begin(), damaged.begin() + 20)), nullptr);
}

TEST_F(RenderTest, PicturesUnseenForSecondsLetTheirDeviceCopiesGoAndComeBack) {
    const auto material = ShowPictureFillingTheScreen();
    const auto loaded = Texture::DecodeLater(Halves(8, RED, GREEN));
    auto made = std::make_shared<Texture>(8, 4);
    for (int i = 0; i < 32; ++i) made->SetPixel(i % 8, i / 8, BLUE);
    const auto onDevice =
        std::make_shared<Texture>(8, 4, Texture::Format::Rgba, Texture::Keeping::OnDeviceOnly);
    // Each picture is drawn first, so that all three have a device copy to lose.
    for (const auto& picture : {loaded, made, onDevice}) {
        material->SetTexture("_MainTex", picture);
        Pixel();
        ASSERT_NE(picture->gpu.data, nullptr);
    }
    material->SetTexture("_MainTex", nullptr);
    const auto drawFor = [](int seconds) {
        // Sixty frames count as a second; the loop doesn't wait for a real clock.
        for (int frame = 0; frame < seconds * 60; ++frame) Engine::Draw();
    };
    drawFor(5);
    EXPECT_NE(loaded->gpu.data, nullptr) << "unseen for five seconds";
    // Goes on from the five seconds above, which makes eleven: the limit lies somewhere between.
    drawFor(6);
    EXPECT_EQ(loaded->gpu.data, nullptr) << "unseen for eleven seconds";
    EXPECT_TRUE(loaded->IsPacked());
    EXPECT_EQ(made->gpu.data, nullptr) << "its pixels make it again";
    EXPECT_NE(onDevice->gpu.data, nullptr) << "only the device holds its pixels";
    // Each comes back from what was kept: this one is decoded again from its file, the next sent
    // again from its pixels.
    material->SetTexture("_MainTex", loaded);
    EXPECT_EQ(std::pair(Pixel(16, 32), Pixel(48, 32)), std::pair(RED, GREEN));
    material->SetTexture("_MainTex", made);
    EXPECT_EQ(Pixel(16, 32), BLUE);
}

TEST_F(RenderTest, APictureWhoseScreenIsDoneGoesOnceUnseenUnlessDrawnElsewhere) {
    const auto material = ShowPictureFillingTheScreen();
    const struct {
        const char* what;
        int framesDrawnAfter;
        bool onDeviceOnly;
        bool gone;
    } cases[] = {
        {"unseen from the frame its screen is done", 0, false, true},
        {"drawn for two frames more", 2, false, true},
        {"drawn for three frames more, so in use elsewhere", 3, false, false},
        {"only the device holds its pixels", 0, true, false},
    };
    for (const auto& c : cases) {
        const auto picture = c.onDeviceOnly
                                 ? std::make_shared<Texture>(8, 4, Texture::Format::Rgba,
                                                             Texture::Keeping::OnDeviceOnly)
                                 : Texture::DecodeLater(Halves(8, RED, GREEN));
        material->SetTexture("_MainTex", picture);
        Pixel();
        // The frames after this call decide: as the cases show, two more that draw the picture are
        // forgiven, and a third means that something else still shows it.
        Graphics::LetGoOnceUnseen(*picture);
        for (int frame = 0; frame < c.framesDrawnAfter; ++frame) Engine::Draw();
        material->SetTexture("_MainTex", nullptr);
        // Five frames are far fewer than the seconds that an unseen picture otherwise keeps its
        // copy, so one that goes here goes because of LetGoOnceUnseen.
        for (int frame = 0; frame < 5; ++frame) Engine::Draw();
        EXPECT_EQ(picture->gpu.data == nullptr, c.gone) << c.what;
    }
}

/// A picture drawn in an overlay, in a square of `size` pixels at the bottom left.
struct OverlayPicture : DrawSource {
    // Keeps a plain pointer, so the picture has to outlive the overlay.
    OverlayPicture(Texture* picture, float size)
        : transform(ComposeMatrix(Vec3(size / 2, size / 2, 0), Quat(), Vec3(size))) {
        const auto square = Square();
        const Vec2 uv[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            list.vertices.push_back({.position = square->positions[i], .uv0 = Vec4(uv[i], 0, 0)});
        }
        list.indices = square->subMeshes[0];
        list.batches = {{.indexCount = 6, .texture = picture}};
    }
    std::optional<Submission> SubmitOverlay() override { return Submission{&list, transform}; }

    DrawList list;
    Mat4 transform;
};

TEST_F(RenderTest, APictureDrawnInTheSceneOrEditedIsHeldWhole) {
    const auto material = ShowPictureFillingTheScreen();
    const auto drawn = Texture::DecodeLater(Halves(256, RED, GREEN));
    const auto edited = Texture::DecodeLater(Halves(256, RED, GREEN));
    const OverlayPicture small(drawn.get(), 16);
    const OverlayPicture other(edited.get(), 16);
    // Row 2 of a 16 pixel square at the bottom left: x = 4 lies in the picture's left half and x =
    // 12 in its right.
    const auto overlay = [](int x) { return Pixel(x, 2); };
    EXPECT_EQ(std::pair(overlay(4), overlay(12)), std::pair(RED, GREEN));
    // Halving 256 stops at 32, the last width that covers 16 pixels and the margin. The height of
    // 4 is less than the 16 it is drawn at, so it stays whole.
    EXPECT_EQ(gl::SizeOnDevice(*drawn), glm::ivec2(32, 4)) << "16 pixels with the margin";
    EXPECT_EQ(gl::SizeOnDevice(*edited), glm::ivec2(32, 4));

    material->SetTexture("_MainTex", drawn);
    EXPECT_EQ(std::pair(Pixel(16, 32), Pixel(48, 32)), std::pair(RED, GREEN));
    EXPECT_EQ(gl::SizeOnDevice(*drawn), glm::ivec2(256, 4)) << "in the scene it may come near";
    material->SetTexture("_MainTex", nullptr);
    Pixel();
    EXPECT_EQ(gl::SizeOnDevice(*drawn), glm::ivec2(256, 4)) << "and it may come back";

    const Color32 white{255, 255, 255};
    // The block is given in the whole picture's coordinates, which a copy of 32 pixels can't take,
    // so the paste brings the full size back.
    edited->Paste(128, 0, 128, 4, std::vector<uint8_t>(128 * 4 * 4, 255));
    EXPECT_EQ(overlay(12), white) << "the pasted pixels show";
    EXPECT_EQ(gl::SizeOnDevice(*edited), glm::ivec2(256, 4));
    EXPECT_TRUE(edited->patches.empty());
}

TEST_F(RenderTest, EveryPackagedMaterialDraws) {
    auto* renderer = Show(R"({"position": [0, 0, 2], "MeshRenderer": {}})")->Get<MeshRenderer>();
    for (const std::string& path : Resources::List("Materials", Material::EXTENSION)) {
        renderer->SetMaterial(Resources::Require<Material>(path));
        // Checks just that drawing doesn't throw, and names the material if it does; how it looks
        // isn't judged.
        EXPECT_NO_THROW(Engine::Draw()) << path;
    }
}

TEST_F(RenderTest, ModelsComeBackInTheGamesOwnSpace) {
    const auto arm = Resources::Require<Mesh>("Models/Doll#RightArmUpper");
    // The right arm has to lie at positive x; a model mirrored on its way in would have it at
    // negative x.
    EXPECT_GT(arm->bounds.Center().x, 0);
    Mesh recomputed = *arm;
    // Normals worked out anew from the triangles must point within some 26 degrees of the stored
    // ones, whose cosine is 0.9; if the winding were reversed without the normals, the products
    // would be negative.
    recomputed.RecalculateNormals();
    for (size_t i = 0; i < arm->normals.size(); ++i) {
        ASSERT_GT(glm::dot(arm->normals[i], recomputed.normals[i]), 0.9f);
    }
    EXPECT_EQ(Resources::Load<Mesh>("Models/Doll#Tail"), nullptr);
}

TEST_F(RenderTest, ALinkedProgramKeepsNoStagesAttachedAndStillDraws) {
    EXPECT_EQ(Pixel(), BLUE);  // The device is there.
    const gl::ShaderProgram program("Unlit", 0);
    program.Use();
    // Use() has made the program current, so the device can tell its id.
    GLint id = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &id);
    // Starts at -1, so that a query which wrote nothing isn't taken for a count of 0.
    GLint attached = -1;
    glGetProgramiv(static_cast<GLuint>(id), GL_ATTACHED_SHADERS, &attached);
    EXPECT_EQ(attached, 0);
    auto* renderer =
        Show(
            R"({"position": [0, 0, 2], "MeshRenderer": {"material": {"shader": "Unlit/Transparent"}}})")
            ->Get<MeshRenderer>();
    renderer->OwnMaterial().SetColor(Material::MAIN_COLOR, Color(1, 0, 0, 0.5f));
    const Color32 pixel = Pixel();  // half red over the blue
    // Half of 255 is 127.5, so either rounding passes.
    EXPECT_NEAR(pixel.r, 128, 1);
    EXPECT_EQ(pixel.g, 0);
    EXPECT_NEAR(pixel.b, 128, 1);
}

TEST_F(RenderTest, VariantsShareAProgramOnlyWhereTheDeviceIsGivenTheSameText) {
    using gl::ShaderProgram;
    constexpr unsigned SHADOWS = ShaderProgram::SHADOWS;
    constexpr unsigned TEXTURED = ShaderProgram::TEXTURED;
    const struct {
        const char* shader;
        unsigned features;
        const char* otherShader;
        unsigned otherFeatures;
        bool same;
    } cases[] = {
        // The sprites read their texture, white or not, whatever they are asked.
        {"Sprite", 0, "Sprite", TEXTURED, true},
        {"Unlit/Transparent", 0, "Unlit", 0, true},
        {"Unlit/Transparent", SHADOWS | TEXTURED, "Unlit", SHADOWS | TEXTURED, true},
        {"Sprite", 0, "Sprite", SHADOWS, false},
        {"Unlit", 0, "Unlit", TEXTURED, false},
        {"Unlit", TEXTURED, "Unlit", SHADOWS | TEXTURED, false},
        {"Lit", 0, "Lit", SHADOWS, false},
        {"Flow", TEXTURED, "Unlit", TEXTURED, false},
        {"Canvas", 0, "Canvas", TEXTURED, false},
    };
    for (const auto& c : cases) {
        // Prepare gives the text for a shader and its features without a draw; two variants can
        // share a program exactly where these texts are equal.
        EXPECT_EQ(ShaderProgram::Prepare(c.shader, c.features).text ==
                      ShaderProgram::Prepare(c.otherShader, c.otherFeatures).text,
                  c.same)
            << c.shader << " " << c.features << " beside " << c.otherShader << " "
            << c.otherFeatures;
    }
    // What a program is linked from still has all of its code.
    const std::string sprite = ShaderProgram::Prepare("Sprite", TEXTURED).text;
    EXPECT_NE(sprite.find("fragColor = vColor * texture(_MainTex, vUv);"), std::string::npos);
    EXPECT_EQ(sprite.find("//"), std::string::npos);
    // TEXTURED drops out, since the sprite reads its texture either way, while SHADOWS stays
    // because it changes the text.
    EXPECT_EQ(ShaderProgram::Prepare("Sprite", SHADOWS | TEXTURED).features, SHADOWS);
}

TEST(TextureTest, SurvivesBothFormatsAndRefusesGarbage) {
    Texture picture(16, 16);
    for (int i = 0; i < 256; ++i) picture.SetPixel(i % 16, i / 16, i < 128 ? RED : BLUE);
    EXPECT_EQ(Texture::Decode(picture.EncodePng())->pixels, picture.pixels);
    Bytes jpeg = picture.EncodeJpeg(90);
    // JPEG is lossy, so the colour has to be near full rather than exact, as it is for PNG above.
    EXPECT_GT(Texture::Decode(jpeg)->GetPixel(3, 3).r, 245);
    // Halved to 8 x 8, row 7 comes from rows 14 and 15, in the blue part.
    EXPECT_GT(Texture::Decode(jpeg)->Halved().GetPixel(3, 7).b, 245);
    jpeg.resize(40);
    // Decode needs the pixels at once and gives null, where DecodeLater takes a PNG of which
    // little more than the header is left.
    EXPECT_EQ(Texture::Decode(jpeg), nullptr);
    EXPECT_EQ(Texture::Decode(AsBytes("not a picture")), nullptr);
}

}  // namespace
}  // namespace kerfu
