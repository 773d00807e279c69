#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "support/ui_test.h"
#include "ui/colors/ui_color_group.h"
#include "ui/colors/ui_palette.h"
#include "ui/graphics/sdf_image.h"
#include "ui/graphics/ui_bars.h"
#include "ui/loaders/async_resource_loaders.h"

namespace kerfu {
namespace {

/// What the canvas shader makes of plain shapes at a point, one pixel to a canvas unit, laid
/// over black in the mesh's order; and how many triangles cover the point.
struct Shaded {
    Vec3 color{0};
    int covering = 0;
};

// Goes through the triangles in drawing order and blends each that holds the point over what is
// there. The first corner's uv1 stands for the whole triangle, so its three corners must agree on
// it.
Shaded Shade(const UIMesh& mesh, Vec2 point) {
    Shaded shaded;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const UIVertex& a = mesh.vertices[mesh.indices[i]];
        const UIVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const UIVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec2 origin(a.position);
        const Vec2 low = glm::min(origin, glm::min(Vec2(b.position), Vec2(c.position)));
        const Vec2 high = glm::max(origin, glm::max(Vec2(b.position), Vec2(c.position)));
        // A cheap test by bounding box, which spares most triangles the matrix work.
        if (glm::any(glm::lessThan(point, low)) || glm::any(glm::greaterThan(point, high))) {
            continue;
        }
        const glm::mat2 sides(Vec2(b.position) - origin, Vec2(c.position) - origin);
        // A triangle without area covers nothing, and its matrix has no inverse.
        if (glm::determinant(sides) == 0) continue;
        const glm::mat2 toWeights = glm::inverse(sides);
        // The weights of b and c; a has what is left of 1. Points on an edge count as inside, so a
        // point on an edge shared by two triangles would be counted twice.
        const Vec2 weights = toWeights * (point - origin);
        if (weights.x < 0 || weights.y < 0 || weights.x + weights.y > 1) continue;
        ++shaded.covering;
        const Vec2 disc(a.uv0.z, a.uv0.w);
        // How the disc coordinates in uv0.zw change per pixel. They are linear over a triangle, so
        // one matrix serves all its points.
        const glm::mat2 discSides =
            glm::mat2(Vec2(b.uv0.z, b.uv0.w) - disc, Vec2(c.uv0.z, c.uv0.w) - disc) * toWeights;
        const Vec2 inDisc = disc + discSides * (point - origin);
        const float length = glm::length(inDisc);
        // 1 at the disc's centre, 0 on its rim and negative outside.
        const float depth = 1 - length;
        // The chain rule gives how fast the length grows per pixel. At the centre it has no
        // direction, and dividing by it would give NaN.
        const Vec2 slope = length > 0 ? glm::transpose(discSides) * (inDisc / length) : Vec2(0);
        const Vec4 edge = a.uv1;
        // The shape lies where the depth is above edge.y and, if edge.w is set, also below edge.w,
        // which leaves a ring.
        float inside = depth - edge.y;
        if (edge.w > 0) inside = std::min(inside, edge.w - depth);
        const Vec4 color = ToColor(a.color).Rgba() * (1 - weights.x - weights.y) +
                           ToColor(b.color).Rgba() * weights.x +
                           ToColor(c.color).Rgba() * weights.y;
        // The width of the soft edge, one pixel plus the blur in edge.z. With a radius of 20 a
        // pixel is 0.05: on the rim the coverage is 0.5, and half a pixel further in 0.025 / 0.05
        // + 0.5 = 1. The lower bound prevents a division by zero where all corners share one disc
        // coordinate.
        const float ramp = std::max(glm::length(slope) + edge.z, 1e-4f);
        shaded.color = glm::mix(shaded.color, Vec3(color),
                                color.a * std::clamp(inside / ramp + 0.5f, 0.0f, 1.0f));
    }
    return shaded;
}

/// Points off the lines that meshes are cut along, over the area and a margin around it.
std::vector<Vec2> SamplesAround(const Rect& area, float margin, float step = 0.57f) {
    std::vector<Vec2> points;
    // The odd offsets and unequal steps keep the points off whole and half units and off
    // diagonals, where Shade would count two triangles.
    for (float y = area.y - margin + 0.137f; y < area.y + area.height + margin; y += step * 1.07f) {
        for (float x = area.x - margin + 0.291f; x < area.x + area.width + margin; x += step) {
            points.emplace_back(x, y);
        }
    }
    return points;
}

class GraphicsTest : public UITest {
public:
    // Takes members without the outer braces. The mesh belongs to the new object, which stays on
    // the canvas, so a test can hold several at once.
    const UIMesh& MeshOf(const std::string& members) {
        return Add("{" + members + "}")->Get<Graphic>()->GetMesh();
    }

    const std::string star = R"("sprite": "Images/Silhouettes/Star")";
};

TEST_F(GraphicsTest, ShapesCoverWhatTheyShould) {
    // A circle fits the short side of the 200 x 100 rectangle, so its radius is 50.
    const float disc = PI * 50 * 50;
    // What four corners of radius 20 cut off: their squares less one full disc, about 343.
    const float corners = (4 - PI) * 20 * 20;
    // The thick frame is the outer shape, disc + 100 * 100, less a hole of radius 25, disc / 4 +
    // 100 * 50, which leaves disc * 0.75 + 5000. A linear curve halves the rectangle, and a square
    // sprite that keeps its aspect fills 100 x 100. The tolerance is one percent, so the shapes of
    // area 0 must cover exactly nothing.
    for (
        const auto& [shape, area] : std::vector<std::pair<std::string, float>>{
            {R"("UICircle": {"fillAmount": 0.25})", disc / 4},
            {R"("UICircle": {"fillAmount": 0})", 0},
            {R"("UICircle": {"shapeFillMode": "Border"})", disc * 0.75f},
            {R"("UIRoundedRect": {})", 20000},
            {R"("UIRoundedRect": {"cornerRadii": 20})", 20000 - corners},
            {R"("UIRoundedRect": {"cornerRadii": 50, "shapeFillMode": "Border", "borderSize": 25})",
             disc * 0.75f + 5000},
            {R"("CurveImage": {"xSegments": 4, "curveTop": "linear", )" + star + "}", 10000},
            {R"("CurveImage": {"xSegments": 0, )" + star + "}", 0},
            {R"("SdfImage": {"preserveAspect": true, )" + star + "}", 10000}}) {
        EXPECT_NEAR(CoveredArea(MeshOf(R"("UIRect": {"size": [200, 100]}, )" + shape)), area,
                    area / 100)
            << shape;
    }
}

TEST_F(GraphicsTest, RoundedCornersStayInsideWhateverThePivot) {
    const UIMesh& mesh = MeshOf(R"("UIRect": {"pivot": 0}, "UIRoundedRect": {"cornerRadii": 20})");
    for (const UIVertex& vertex : mesh.vertices) {
        // With the pivot at 0 the rectangle runs from 0 to 100, give or take rounding. The inner
        // parentheses stop the macro from splitting its argument at the commas in the braces.
        EXPECT_TRUE((Rect{-0.01f, -0.01f, 100.02f, 100.02f}.Contains(vertex.position)));
    }
}

TEST_F(GraphicsTest, FramesCoverTheirBandOnceAndNotTheirMiddle) {
    // An ordinary frame, a radius larger than half the box, a blurred pill and a box with square
    // corners.
    for (const RoundedBox& box :
         {RoundedBox{{-100, -50, 200, 100}, 20, Color::White(), Color::White(), 5},
          RoundedBox{{-68, -68, 136, 136}, 70, Color::White(), Color::White(), 5},
          RoundedBox{{-120, -30, 240, 60}, 30, Color::White(), Color::White(), 4, 4},
          RoundedBox{{-200, -64, 400, 128}, 0, Color::White(), Color::White(), 7}}) {
        UIMesh mesh;
        mesh.AddBox(box);
        const float area = box.area.width * box.area.height;
        // Bands alone need far less than the whole box, so this fails if the middle is meshed as
        // well.
        EXPECT_LT(UITest::CoveredArea(mesh), area / 2) << box.area.width;

        // The shape the shader would draw over a box whole, with its hole in the middle.
        const float radius = box.Rounding();
        // Half the size of the inner rectangle from which the rounding is measured. For 200 x 100
        // and a radius of 20 it is 80 x 30.
        const Vec2 core = box.area.Size() / 2.0f - radius;
        for (const Vec2& point : SamplesAround(box.area, 4, 0.8f)) {
            const Shaded shaded = Shade(mesh, point);
            // Take a point 98 right of the centre of that box: it lies 18 beyond the core, so its
            // depth is 1 - 18 / 20 = 0.1. The frame of 5 reaches to 0.25, so the point is 0.1
            // inside, and with a ramp of 0.05 fully covered.
            const float depth =
                1 -
                glm::length(glm::max(glm::abs(point - box.area.Center()) - core, 0.0f)) / radius;
            const float ramp = (1 + box.blur) / radius;
            const float inside = std::min(depth, box.frame / radius - depth);
            const float expected = std::clamp(inside / ramp + 0.5f, 0.0f, 1.0f);
            // Bands that overlap would blend a translucent frame twice.
            ASSERT_LE(shaded.covering, 1) << point.x << ", " << point.y;
            // Where the frame shows at all, even in its soft edge, there must be a triangle to
            // draw it.
            if (expected > 0) {
                ASSERT_EQ(shaded.covering, 1) << point.x << ", " << point.y;
            }
            ASSERT_NEAR(shaded.color.r, expected, 0.01f) << point.x << ", " << point.y;
        }
    }
}

TEST_F(GraphicsTest, AnOpaqueFaceHidesTheMiddleOfTheLayersBelow) {
    // The key's corners are too tight for bands that reach under its face.
    for (
        const auto& [look, banded] : std::vector<std::pair<std::string, bool>>{
            {R"("UIRect": {"size": 88}, "Box": {"radius": 26, "outline": 4, "lip": 9, "shine": 0.2)",
             true},
            {R"("UIRect": {"size": 136}, "Box": {"radius": 70, "outline": 4, "lip": 9, "shine": 0.2)",
             true},
            {R"("UIRect": {"size": [260, 60]}, "Box": {"radius": 40, "lip": 12, "shine": 0.5)",
             true},
            {R"("UIRect": {"size": [40, 36]}, "Box": {"radius": 9, "outline": 3, "lip": 4)",
             false}}) {
        const UIMesh& opaque = MeshOf(look + R"(, "color": "#3a7bd5"})");
        // An alpha just under 1 counts as see-through, so the layers below must stay whole, yet
        // lets only 0.002 of them show. That is far below the tolerance of 0.02, so both meshes
        // must look alike.
        const UIMesh& clear = MeshOf(look + R"(, "color": ["#3a7bd5", 0.998]})");
        // Bands show as an opaque mesh that covers less than four fifths of the other. For the
        // small key the test asks for the opposite.
        EXPECT_EQ(CoveredArea(opaque) < 0.8f * CoveredArea(clear), banded) << look;
        Vec2 corner(0);
        for (const UIVertex& vertex : clear.vertices) {
            // The outline and the lip may reach past the rectangle, so the samples span the mesh's
            // own extent, mirrored about the origin.
            corner = glm::max(corner, glm::abs(Vec2(vertex.position)));
        }
        for (const Vec2& point : SamplesAround(Rect::FromCorners(-corner, corner), 0, 1.1f)) {
            const Vec3 seen = Shade(opaque, point).color;
            ASSERT_NEAR(glm::distance(seen, Shade(clear, point).color), 0, 0.02f)
                << look << " at " << point.x << ", " << point.y;
        }
    }
}

TEST_F(GraphicsTest, TheFieldImageFillsItsStreams) {
    const std::string image = R"("UIRect": {"size": [300, 400]}, "SdfImage": {)" + star;
    const UIMesh& plain =
        MeshOf(image + R"(, "shadowOffset": [0, 0.000001], "colors": ["black"]})");
    // A single colour needs only the four corners.
    ASSERT_EQ(plain.Count(), 4u);
    EXPECT_THAT(plain.vertices[0].uv1, IsAt(0.455f, 0.545f));
    EXPECT_EQ(plain.vertices[0].tangent, Vec4(1, 0, 0, -1));

    const UIMesh& fan = MeshOf(image + R"(, "colors": ["white", "white", "black", "black"],
        "outlineScale": 50, "outlineColor": "#ff0000", "shadowOffset": [100, 0]})");
    ASSERT_EQ(fan.Count(), 5u);
    // Four colours add a vertex in the middle, number 0, and each triangle joins it to two
    // neighbouring corners.
    EXPECT_THAT(fan.indices, testing::ElementsAre(0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4));
    // The middle is the mean of the corners: two white and two black give 127.5, rounded to 128.
    EXPECT_EQ(fan.vertices[0].color, (Color32{128, 128, 128}));
    EXPECT_EQ(fan.vertices[1].color, (Color32{0, 0, 0}));
    EXPECT_THAT(fan.vertices[2].uv3, IsAt(0.2f, 0));
    EXPECT_FLOAT_EQ(fan.vertices[2].tangent.w, 0.1f);
}

TEST_F(GraphicsTest, NothingOfZeroSizeOrDurationMakesANaN) {
    for (const std::string& members : std::vector<std::string>{
             R"("SdfImage": {"outlineScale": 1, "shadowOffset": 1, "preserveAspect": true, )" +
                 star + "}",
             R"("UICircle": {"resolution": 0})", R"("UIRoundedRect": {"cornerRadii": 5})",
             R"("Box": {"outline": 2, "shadow": 2})", R"("Label": {"text": "A b"})",
             R"("Image": {}, "ImageColourCycle": {"duration": 0})",
             R"("Image": {}, "FadeImageOverTime": {"duration": 0})",
             R"("Image": {}, "DynamicGridLayoutGroup": {"constraintCount": 0, "gridCount": 0,
                "autoResizeCells": true, "cellSize": 0}, "children": [{}])"}) {
        // With a size of 0, dividing by the width or height goes wrong at once.
        SceneObject* object = Add(R"({"UIRect": {"size": 0}, )" + members + "}");
        Frames();
        auto* graphic = object->Get<Graphic>();
        // A NaN or an infinity survives adding and squaring, so one check of the sum covers the
        // colour, the vertices and the last descendant's position, which is the cell in the case
        // of the grid.
        Vec4 sum = graphic->GetColor().Rgba() + Vec4(object->Descendants().back()->Position(), 0);
        for (const UIVertex& vertex : graphic->GetMesh().vertices) {
            sum += Vec4(vertex.position, 0) + vertex.uv0 + vertex.uv1 + vertex.uv3 + vertex.tangent;
        }
        EXPECT_TRUE(std::isfinite(glm::dot(sum, sum))) << members;
    }
}

TEST_F(GraphicsTest, BarsPlaceTheirParts) {
    SceneObject* bar =
        Add(R"({"UIRect": {"size": [300, 40]}, "UICappedBar": {"cap2": "Cap", "fill": "Fill"},
        "children": [{"name": "Cap", "UIRect": {}}, {"name": "Fill", "UIRect": {}},
                     {"name": "Progress", "UIProgressBar": {"reverse": true, "value": 0.3}},
                     {"name": "Level", "Image": {}, "UIProgressBar": {"axis": 2, "value": 0.4,
                        "useProgressGradient": true, "colorGradient": [[0, "black"], [1, "black"]]}},
                     {"name": "Plain", "Image": {}, "UIProgressBar": {"value": 1.7,
                        "colorGradient": [[0, "black"], [1, "black"]]}}]})");
    // The cap is as wide as the bar is thick, 40, which leaves 260 of the 300.
    EXPECT_THAT(bar->Find<UIRect>("Fill")->Size(), IsAt(260, 40));
    // Reversed, a value of 0.3 fills from 0.7 to the far end.
    EXPECT_THAT(bar->Find<UIRect>("Progress")->AnchorMin(), IsAt(0.7f, 0));
    EXPECT_THAT(bar->Find<UIRect>("Level")->AnchorMax(), IsAt(1, 0.4f));
    EXPECT_EQ(bar->Find<Graphic>("Level")->GetColor(), Color::Black());
    // A value of 1.7 is cut to 1. The gradient stays unused without useProgressGradient, so the
    // image remains white.
    EXPECT_EQ(bar->Find<UIProgressBar>("Plain")->Value(), 1);
    EXPECT_EQ(bar->Find<Graphic>("Plain")->GetColor(), Color::White());
    bar->Get<UIRect>()->SetSizeDelta({40, 300});
    // Turned upright, the bar is centred at 360 and ends at 360 + 150 = 510; the cap is 40 high,
    // so its centre lies 20 below that.
    EXPECT_THAT(CenterOf(bar->Find("Cap")), IsAt(640, 490));
}

TEST_F(GraphicsTest, ColoursReachTheirGraphics) {
    SceneObject* object =
        Add(R"({"Image": {}, "UIShadow": {}, "UIPaletteGraphic": {"key": "UI.Reward"},
                                  "UIColorGroup": {"elements": [".", null], "shadows": "."}})");
    auto* image = object->Get<Graphic>();
    Frames();
    EXPECT_EQ(image->GetColor(), PaletteColor("gold"));
    // A palette change reaches the image with no frame in between, while the group's colour below
    // is looked for after one.
    UIPaletteManager::OnPaletteUpdated({"UI", {{"Reward", Color::Clear()}}});
    EXPECT_EQ(image->GetColor(), Color::Clear());
    object->Get<UIColorGroup>()->color = Color::Black();
    Frames();
    EXPECT_EQ(image->GetColor(), Color::Black());
    EXPECT_EQ(object->Get<UIShadow>()->effectColor, Color::Black());
}

// The first folder has no such picture, so the texture can come only from the second: a miss must
// not end the search.
struct IconTextureLoader : BaseAsyncResourceTextureLoader {
    std::string GetResourceFormat() const override { return "Images/{0}/{1}.png"; }
    std::vector<std::string> GetFolders() const override { return {"Missing", "Icons"}; }
};
KERFU_COMPONENT(IconTextureLoader);

TEST_F(GraphicsTest, LoadersShowOnlyWhatTheyFind) {
    const auto load = [&](std::string_view name) {
        // Doubled braces are literal ones to fmt; only the single pair takes the name.
        return Add(fmt::format(
            R"({{"name": "{}", "Image": {{}}, "BaseAsyncResourceImageLoader": {{}}}})", name));
    };
    SceneObject* found = load("Images/Icons/Coin.png");
    SceneObject* missing = load("Nothing.png");
    // This file exists but is no picture, and must be treated like one that is missing.
    SceneObject* noPicture = load("palette.json");
    SceneObject* gone = load("Images/Icons/Star.png");
    auto* renderer = Spawn(R"({"name": "Doll", "MeshRenderer": {}, "IconTextureLoader": {}})")
                         ->Get<MeshRenderer>();
    // Destroyed before any further frame, so a load that ends later must cope with its object
    // being gone.
    gone->Destroy();
    Frames(10);
    EXPECT_TRUE(found->Get<Image>()->IsEnabled() && found->Get<Image>()->GetSprite());
    // An image without a sprite would draw a plain rectangle, so a failed load has to leave it
    // disabled.
    EXPECT_FALSE(missing->Get<Image>()->IsEnabled() || noPicture->Get<Image>()->IsEnabled());
    EXPECT_TRUE(renderer->IsEnabled() &&
                renderer->SharedMaterial()->textures.at("_MainTex").texture);
}

}  // namespace
}  // namespace kerfu
