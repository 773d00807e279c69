// What dresses the shipped track and the run scene, seen at work in the run scene itself.

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "gameplay/ambient/material_scrolling.h"
#include "world/world_test.h"

namespace kerfu {
namespace {

using TrackDressingTest = OneSectionTest;

Vec2 OffsetOf(SceneObject& object) {
    return object.Require<Renderer>()->SharedMaterial()->GetTextureOffset(Material::MAIN_TEXTURE);
}

/// How far a texture moved, in texture widths, whether or not it wrapped round on the way.
Vec2 Moved(Vec2 from, Vec2 to) {
    const Vec2 step = to - from;
    return step - glm::round(step);
}

struct Flow {
    std::string section;
    std::string fluid;
    int shared;
    float rate;
};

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
    EXPECT_EQ(fluid.Require<Renderer>()->SharedMaterial(), material);

    // Short enough that even the water moves less than half a texture.
    const float seconds = 0.25f;
    const Vec2 before = OffsetOf(fluid);
    RunFor(seconds);
    const Vec2 moved = Moved(before, OffsetOf(fluid));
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
    EXPECT_GT(pieces.size(), 3);
    for (const MeshRenderer* piece : pieces) {
        SCOPED_TRACE(piece->Object()->Name());
        EXPECT_EQ(piece->SharedMaterial(), MaterialScrollController::instance->GetMaterial(0));
    }
}

}  // namespace
}  // namespace kerfu
