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

class GraphicsTest : public UITest {
public:
    const UIMesh& MeshOf(const std::string& members) {
        return Add("{" + members + "}")->Get<Graphic>()->GetMesh();
    }

    const std::string star = R"("sprite": "Images/Silhouettes/Star")";
};

TEST_F(GraphicsTest, ShapesCoverWhatTheyShould) {
    const float disc = PI * 50 * 50;
    const float corners = (4 - PI) * 20 * 20;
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
        EXPECT_TRUE((Rect{-0.01f, -0.01f, 100.02f, 100.02f}.Contains(vertex.position)));
    }
}

TEST_F(GraphicsTest, TheFieldImageFillsItsStreams) {
    const std::string image = R"("UIRect": {"size": [300, 400]}, "SdfImage": {)" + star;
    const UIMesh& plain =
        MeshOf(image + R"(, "shadowOffset": [0, 0.000001], "colors": ["black"]})");
    ASSERT_EQ(plain.Count(), 4u);
    EXPECT_THAT(plain.vertices[0].uv1, IsAt(0.455f, 0.545f));
    EXPECT_EQ(plain.vertices[0].tangent, Vec4(1, 0, 0, -1));

    const UIMesh& fan = MeshOf(image + R"(, "colors": ["white", "white", "black", "black"],
        "outlineScale": 50, "outlineColor": "#ff0000", "shadowOffset": [100, 0]})");
    ASSERT_EQ(fan.Count(), 5u);
    EXPECT_THAT(fan.indices, testing::ElementsAre(0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4));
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
        SceneObject* object = Add(R"({"UIRect": {"size": 0}, )" + members + "}");
        Frames();
        auto* graphic = object->Get<Graphic>();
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
    EXPECT_THAT(bar->Find<UIRect>("Fill")->Size(), IsAt(260, 40));
    EXPECT_THAT(bar->Find<UIRect>("Progress")->AnchorMin(), IsAt(0.7f, 0));
    EXPECT_THAT(bar->Find<UIRect>("Level")->AnchorMax(), IsAt(1, 0.4f));
    EXPECT_EQ(bar->Find<Graphic>("Level")->GetColor(), Color::Black());
    EXPECT_EQ(bar->Find<UIProgressBar>("Plain")->Value(), 1);
    EXPECT_EQ(bar->Find<Graphic>("Plain")->GetColor(), Color::White());
    bar->Get<UIRect>()->SetSizeDelta({40, 300});
    EXPECT_THAT(CenterOf(bar->Find("Cap")), IsAt(640, 490));
}

TEST_F(GraphicsTest, ColoursReachTheirGraphics) {
    SceneObject* object =
        Add(R"({"Image": {}, "UIShadow": {}, "UIPaletteGraphic": {"key": "UI.Reward"},
                                  "UIColorGroup": {"elements": [".", null], "shadows": "."}})");
    auto* image = object->Get<Graphic>();
    Frames();
    EXPECT_EQ(image->GetColor(), PaletteColor("gold"));
    UIPaletteManager::OnPaletteUpdated({"UI", {{"Reward", Color::Clear()}}});
    EXPECT_EQ(image->GetColor(), Color::Clear());
    object->Get<UIColorGroup>()->color = Color::Black();
    Frames();
    EXPECT_EQ(image->GetColor(), Color::Black());
    EXPECT_EQ(object->Get<UIShadow>()->effectColor, Color::Black());
}

struct IconTextureLoader : BaseAsyncResourceTextureLoader {
    std::string GetResourceFormat() const override { return "Images/{0}/{1}.png"; }
    std::vector<std::string> GetFolders() const override { return {"Missing", "Icons"}; }
};
KERFU_COMPONENT(IconTextureLoader);

TEST_F(GraphicsTest, LoadersShowOnlyWhatTheyFind) {
    const auto load = [&](std::string_view name) {
        return Add(fmt::format(
            R"({{"name": "{}", "Image": {{}}, "BaseAsyncResourceImageLoader": {{}}}})", name));
    };
    SceneObject* found = load("Images/Icons/Coin.png");
    SceneObject* missing = load("Nothing.png");
    SceneObject* noPicture = load("palette.json");
    SceneObject* gone = load("Images/Icons/Star.png");
    auto* renderer = Spawn(R"({"name": "Doll", "MeshRenderer": {}, "IconTextureLoader": {}})")
                         ->Get<MeshRenderer>();
    gone->Destroy();
    Frames(10);
    EXPECT_TRUE(found->Get<Image>()->IsEnabled() && found->Get<Image>()->GetSprite());
    EXPECT_FALSE(missing->Get<Image>()->IsEnabled() || noPicture->Get<Image>()->IsEnabled());
    EXPECT_TRUE(renderer->IsEnabled() &&
                renderer->SharedMaterial()->textures.at("_MainTex").texture);
}

}  // namespace
}  // namespace kerfu
