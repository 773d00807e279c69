/*
 * Builds the doll's plain limbs around their own joints and puts them together as a model. The
 * constructor makes the trunk, head and right limbs from the fabrics, a recipe then reshapes,
 * paints and adds to those meshes, and ToModel places them by summing joint offsets outwards from
 * the chest. AddCostume hands the book functions that run this whole path for the model and its
 * preview. The helpers at the end make trimmings in the space of the limb they are meant for.
 */
#include "recipes/doll/costume.h"

namespace kerfu::content {
namespace {

// Where each joint lies in its parent, for the right side. The doll's template has the same.
constexpr Vec3 CHEST{0, 1.16f, 0};
constexpr Vec3 NECK{0, 0.24f, 0};
constexpr Vec3 SHOULDER{0.30f, 0.10f, 0};
constexpr Vec3 ELBOW{0.26f, 0, 0};
constexpr Vec3 WRIST{0.24f, 0, 0};
constexpr Vec3 WAIST{0, -0.18f, 0};
constexpr Vec3 HIP{0.17f, -0.24f, 0};
constexpr Vec3 KNEE{0, -0.28f, 0};
constexpr Vec3 ANKLE{0, -0.26f, 0};

constexpr Vec3 MIRROR{-1, 1, 1};
/// The trunk is wider than it is deep.
constexpr Vec3 TRUNK{1, 1, 0.82f};

/// A stuffed tube along +y, with round ends that fill the joints however they bend.
Mesh Sausage(float radius, float length) {
    return Lathe({{0, -radius * 0.8f},
                  {radius * 0.72f, -radius * 0.45f},
                  {radius, length * 0.2f},
                  {radius, length * 0.75f},
                  {radius * 0.72f, length + radius * 0.35f},
                  {0, length + radius * 0.7f}});
}

Mesh Mitten() {
    return Ellipsoid({0.13f, 0.18f, 0.15f}, 8, 5).Aim(RIGHT).Move({0.14f, 0, 0}) +
           Ellipsoid({0.06f, 0.1f, 0.06f}, 5, 4).Aim({0.5f, 0.2f, 1}).Move({0.11f, 0.02f, 0.15f});
}

Mesh Shoe() {
    // The ellipsoid reaches down to -0.27, and flattening it at -0.2 gives the sole that the
    // constructor darkens. The ankle ends up 0.2 above the ground, so the sole lies at zero.
    return Ellipsoid({0.155f, 0.17f, 0.24f}, 8, 6).Move({0, -0.1f, 0.07f}).Warp([](Vec3 p) {
        return Vec3(p.x, std::max(p.y, -0.2f), p.z);
    });
}

// Each offset counts from the joint before it, so the right arm's joints land at x 0.30, 0.56 and
// 0.80. "Left" mirrors both offsets and meshes; the meshes are passed by value, which leaves the
// costume as it was.
void AddChain(Model& model, const std::string& side, const std::array<const char*, 3>& names,
              std::array<Mesh, 3> meshes, const std::array<Vec3, 3>& joints) {
    const Vec3 scale = side == "Left" ? MIRROR : Vec3(1);
    Vec3 position = CHEST;
    for (size_t i = 0; i < names.size(); ++i) {
        position += joints[i] * scale;
        model.Add(side + names[i], meshes[i].Scale(scale), position);
    }
}

}  // namespace

Costume::Costume(const Fabrics& fabrics)
    : head(Skull().Paint(fabrics.face)),
      chest(Lathe({{0, -0.3f},
                   {0.27f, -0.24f},
                   {0.335f, -0.1f},
                   {0.33f, 0.08f},
                   {0.25f, 0.22f},
                   {0, 0.3f}},
                  10)
                .Scale(TRUNK)
                .Paint(fabrics.shirt)),
      upperArm(Sausage(0.13f, ELBOW.x).Aim(RIGHT).Paint(fabrics.sleeves)),
      lowerArm(Sausage(0.125f, WRIST.x).Aim(RIGHT).Paint(fabrics.sleeves)),
      hand(Mitten().Paint(fabrics.mittens)),
      waist(Lathe({{0, -0.36f},
                   {0.25f, -0.31f},
                   {0.355f, -0.17f},
                   {0.345f, 0},
                   {0.28f, 0.06f},
                   {0, 0.1f}},
                  10)
                .Scale(TRUNK)
                .Paint(fabrics.trousers)),
      upperLeg(Sausage(0.16f, -KNEE.y).Aim(-UP).Paint(fabrics.trousers)),
      lowerLeg(Sausage(0.135f, -ANKLE.y).Aim(-UP).Paint(fabrics.stockings)),
      foot(Shoe().Paint(fabrics.shoes).PaintFacing(fabrics.shoes.Darker(0.35f), -UP, 25)) {}

Model Costume::ToModel() const {
    const std::array arm{"ArmUpper", "ArmLower", "Hand"}, leg{"LegUpper", "LegLower", "Foot"};
    // AddChain starts at the chest, so the hip has to include the way down to the waist.
    const std::array armJoints{SHOULDER, ELBOW, WRIST}, legJoints{WAIST + HIP, KNEE, ANKLE};
    Model model;
    model.Add("Chest", chest, CHEST).Add("Head", head, CHEST + NECK);
    // A left limb of its own is mirrored too, so it must be modelled as a right one.
    AddChain(model, "Left", arm, {upperArm, lowerArm, leftHand.value_or(hand)}, armJoints);
    AddChain(model, "Right", arm, {upperArm, lowerArm, hand}, armJoints);
    model.Add("Waist", waist, CHEST + WAIST);
    AddChain(model, "Left", leg,
             {upperLeg, leftLowerLeg.value_or(lowerLeg), leftFoot.value_or(foot)}, legJoints);
    AddChain(model, "Right", leg, {upperLeg, lowerLeg, foot}, legJoints);
    if (prop) model.Add("Prop", *prop, CHEST);
    for (Model::Node& node : model.nodes) node.mesh.Speckle(0.025f);
    return model;
}

void AddCostume(Cookbook& book, const std::string& name, Costume (*make)()) {
    book.Add("Models/" + name, [=] { return make().ToModel(); });
    book.AddPreview("Dressed/" + name,
                    [=] { return make().ToModel().Add("Face", HappyFace(), CHEST + NECK); });
}

Mesh Skull() {
    return Ellipsoid(SKULL_RADII, 14, 10).Move(SKULL_CENTRE);
}

Mesh Hood(Colour cloth, Colour rim) {
    constexpr float OPENING_Z = 0.24f;
    // Everything is built around the origin and moved last. Cut at 0.24, the shell is about 0.45
    // wide and 0.40 high from its middle, which falls inside the thickness of the rim and hides
    // the raw edge.
    return (Ellipsoid(SKULL_RADII * 1.12f, 12, 8).Trim(FORWARD, OPENING_Z).Paint(cloth) +
            Torus(0.41f, 0.06f, 14, 5)
                .Aim(FORWARD)
                .Scale({1.04f, 0.93f, 1})
                .Move(FORWARD * OPENING_Z)
                .Paint(rim))
        .Move(SKULL_CENTRE);
}

Mesh Nape(Colour colour, float from, float to) {
    return Ellipsoid(SKULL_RADII * 1.05f, 14, 10)
        .Move(SKULL_CENTRE)
        .Trim(FORWARD, 0.05f)
        .Trim(-UP, -from)
        .Trim(UP, to)
        .Paint(colour);
}

Mesh Worn(Mesh hat) {
    // The lift comes before the turn, so the hat pivots about the skull's centre and slides over
    // it instead of tilting on its own brim.
    return hat.Move(UP * 0.2f).Rotate({-14, 0, 4}).Move(SKULL_CENTRE);
}

Mesh Collar(Colour colour, float thickness) {
    return Torus(0.23f, thickness, 10).Scale({1, 1, 0.92f}).Move(UP * 0.23f).Paint(colour);
}

Mesh Belt(Colour strap, Colour buckle) {
    return Lathe({{0.3f, -0.1f}, {0.39f, -0.09f}, {0.38f, 0.02f}, {0.3f, 0.03f}}, 10)
               .Scale(TRUNK)
               .Paint(strap) +
           Box({0.16f, 0.14f, 0.05f}, 0.02f).Move({0, -0.035f, 0.31f}).Paint(buckle);
}

Mesh Skirt(float length, float flare, int sides) {
    // The first two points close the underside with a cone up to half the length. The hem must
    // hang below -0.17, or the profile folds back on itself.
    return Lathe({{0.2f, -length / 2}, {flare, -length}, {0.385f, -0.17f}, {0.33f, -0.04f}}, sides)
        .Scale({1, 1, 0.86f});
}

Mesh ArmCuff(Colour colour, float distance, float thickness) {
    return Torus(0.12f, thickness, 8, 4).Aim(RIGHT).Move(RIGHT * distance).Paint(colour);
}

Mesh LegCuff(Colour colour, float distance, float thickness) {
    return Torus(0.135f, thickness, 8, 4).Move(-UP * distance).Paint(colour);
}

Mesh Horn(const Path& points, float radius) {
    return Tube(Smooth(points, 2), {{0, radius}, {0.5f, radius * 0.75f}, {1, radius * 0.08f}});
}

}  // namespace kerfu::content
