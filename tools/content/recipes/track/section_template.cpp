/*
 * Writes a section's template as JSON: markers, mesh objects, fluids, hazards, pickups and set
 * pieces, nested under one root. A Writer walks the plan's lists, asks the Terrain for heights and
 * makes positions relative to the origin. Mesh objects refer by name to nodes that SectionModel
 * builds from the same plan. Ground cover, camera points and props share one Random, so the order
 * in which they are made decides what they draw.
 */
#include "recipes/track/section_template.h"

namespace kerfu::content {
namespace {

using Json = nlohmann::ordered_json;

// All in metres.
constexpr float LAVA_NODE_SPACING = 15;
constexpr float CAMERA_SPACING = 40;
constexpr float COIN_SPACING = 5;
constexpr float PICKUP_HEIGHT = 1.5f;
constexpr float TREE_SPACING = 11;
constexpr float VERGE_SPACING = 12;
constexpr float COVER_SPACING = 4;
// CheckFairness uses the same 2.4 m for a roller's reach, so the two must change together.
constexpr float ROLLER_RADIUS = 2.4f;
/// From an updraft to the stake of the kite that flies in it, up on the left bank.
constexpr Vec2 KITE_STAKE(-22, -5);
/// How much of its speed the lava loses over water, where it crusts and steams: the doll cannot
/// roll there, so a flow at full speed would catch it in every river.
constexpr float LAVA_SLOWDOWN_IN_WATER = 0.45f;

// The places of the shared flowing materials in the mountain's MaterialScrollController.
constexpr int LAVA_FLOW = 0;
constexpr int WATER_FLOW = 1;

Json ToJson(Vec3 v) {
    return {v.x, v.y, v.z};
}

// Holds references to the terrain and its plan, so the Terrain must outlive it. SectionTemplate
// makes one for a single call to Section; a second call would go on with the random sequence and
// scatter things differently.
class Writer {
public:
    Writer(const Terrain& terrain, Vec3 origin)
        : terrain(terrain), plan(terrain.plan), origin(origin), random(terrain.seed) {}

    Json Section() {
        // Made first, before the braces below, which run from left to right: camera points draw
        // next and props last. Changing this order reshuffles what each of them gets.
        Json meshes = GroundCover();
        meshes.push_back(MeshObject("Ground", "Game/Materials/Unbaked"));
        meshes.push_back(MeshObject("Scenery", "Game/Materials/Unbaked"));
        Json collision = Piece("Collision", Vec3(0));
        collision["MeshCollider"]["mesh"] = MeshPath("Collision");
        return {
            {"BraskenWorldSection", {{"isWaterSection", !plan.rivers.empty()}}},
            {"children",
             {Marker("StartPoint", Vec3(0)), Marker("EndPoint", terrain.Floor({0, plan.length})),
              collision, Group("Meshes", meshes), Group("Fluids", Fluids()), LavaPath(),
              Group("ActionCameraPoints", CameraPoints()), Group("Props", Props()),
              Group("Hazards", Hazards()), Group("Pickups", Pickups()),
              Group("SetPieces", SetPieces())}}};
    }

private:
    static Json Group(const std::string& name, const Json& children) {
        return {{"name", name}, {"children", children}};
    }

    Json Marker(const std::string& name, Vec3 position) const {
        return {{"name", name}, {"position", ToJson(position - origin)}};
    }

    Json Piece(const std::string& name, Vec3 position) const {
        return {{"template", "Game/Track/" + name}, {"position", ToJson(position - origin)}};
    }

    /// A piece that lies along the slope.
    Json Tilted(const std::string& name, Vec3 position, float z) const {
        Json piece = Piece(name, position);
        // The pitch is taken over 6 m of track, three to either side, so a piece lies along the
        // general slope rather than that of a single point.
        piece["rotation"] = {terrain.Pitch(z - 3, z + 3), 0, 0};
        return piece;
    }

    Json Spot(const std::string& name, const std::string& component, Vec2 place) const {
        Json spot = Piece(name, terrain.Ground(place));
        // The region is looked up at the place itself, so a section that leads from one region
        // into another can change its plants along the way. In Woods a Tree gets the symbol
        // WoodsTree.
        spot[component]["axiom"] = terrain.RegionAt(place).name + name;
        return spot;
    }

    static Json Only(const std::string& when, const Json& piece) {
        // A piece without requirements is returned bare; otherwise it becomes the only child of an
        // object that carries the condition.
        if (when.empty()) return piece;
        return {{"name", when},
                {"SectionModeProp", {{"modeRequirements", when}}},
                {"children", Json::array({piece})}};
    }

    std::string MeshPath(const std::string& node) const {
        // The first part must equal the name AddSection gives the model recipe, and the node must
        // be one that SectionModel adds.
        return "Models/Sections/" + plan.name + "#" + node;
    }

    Json MeshObject(const std::string& node, const std::string& material) const {
        Json object = Marker(node, Vec3(0));
        object["MeshRenderer"] = {{"mesh", MeshPath(node)}, {"material", material}};
        return object;
    }

    /// The share of the centre line, along which the lava runs, that lies in a river.
    float WetShare() const {
        int wet = 0;
        for (float z = 0; z < plan.length; ++z) {
            for (const Patch& river : plan.rivers) {
                if (river.Reach({0, z}) < 1) {
                    ++wet;
                    // One river is enough; without the break, overlapping rivers would count a
                    // metre twice.
                    break;
                }
            }
        }
        return wet / plan.length;
    }

    Json LavaPath() const {
        Json path = {{"template", "Game/Track/LavaPath"}};
        if (!plan.rivers.empty()) {
            // With 30 of 120 m in water the share is 0.25 and the scale 0.8875.
            path["LavaFlowPath"]["lavaFlowSpeedScale"] = 1 - LAVA_SLOWDOWN_IN_WATER * WetShare();
        }
        // Stops a metre short of the end, so a 120 m section has nodes from 0 to 105 and none at
        // its end point, where a following section would put its first.
        for (float z = 0; z < plan.length - 1; z += LAVA_NODE_SPACING) {
            path["children"].push_back(Marker("Node", terrain.Floor({0, z})));
        }
        return path;
    }

    Json CameraPoints() {
        Json points = Json::array();
        float side = random.Index(2) == 0 ? 1 : -1;
        for (float z = CAMERA_SPACING / 2; z < plan.length; z += CAMERA_SPACING, side = -side) {
            const Vec2 place(side * 12 * plan.width(z), z);
            points.push_back(Piece("CameraPoint", terrain.Ground(place) + UP * random.Range(5, 9)));
        }
        return points;
    }

    /// Places on alternating sides, between two distances from the centre line.
    std::vector<Vec2> Scatter(float spacing, float from, float to) {
        std::vector<Vec2> places;
        float side = 1;
        // Steps of half the spacing, with the side flipped each time, try one place per spacing on
        // each side.
        for (float z = 1; z < plan.length - spacing / 2; z += spacing / 2, side = -side) {
            const float offCentre = random.Range(from, to);
            // Inside the fence a place scales with the track's width; beyond it, it shifts by as
            // much as the fence does. At a width of 0.8, 10 m becomes 8.
            const float inset = std::min(offCentre, Terrain::FENCE) * (1 - plan.width(z));
            const Vec2 place(side * (offCentre - inset), z + random.Range(0, spacing / 2));
            // Checked after both draws, so a new pit drops the places over it without shifting the
            // rest.
            if (!terrain.IsBroken(place, 2)) places.push_back(place);
        }
        return places;
    }

    Json GroundCover() {
        Json cover = Json::array();
        for (const Vec2 place : Scatter(COVER_SPACING, 2, 21)) {
            if (std::abs(place.x - plan.line(place.y)) > 4)
                cover.push_back(Spot("Cover", "RuleProp", place));
        }
        return cover;
    }

    Json Props() {
        Json props = Json::array();
        for (const Vec2 place : Scatter(TREE_SPACING, 26.8f, 31)) {
            props.push_back(Spot("Tree", "RandomProp", place));
        }
        for (const Vec2 place : Scatter(VERGE_SPACING, 15, 21)) {
            props.push_back(Spot("Verge", "RandomProp", place));
        }
        // Holes in the ground are only a sliver from afar, so signs stand before them.
        for (const auto* hollows : {&plan.pits, &plan.lavaPools}) {
            for (const Patch& hollow : *hollows) {
                for (const float side : {-0.55f, 0.55f}) {
                    // The signs stand 2 m before the near edge: a hollow at {0, 60} with radii {6,
                    // 5} gets them at x -3.3 and 3.3, z 53.
                    const Vec2 place = hollow.centre + (hollow.radii + Vec2(0, 2)) * Vec2(side, -1);
                    props.push_back(Piece("Warning", terrain.Ground(place)));
                }
            }
        }
        for (const Mound& kicker : plan.kickers) {
            for (const float side : {-1.0f, 1.0f}) {
                // A metre outside each side and a metre short of the far end, because the ramp
                // drops away there.
                const Vec2 corner =
                    kicker.patch.centre + (kicker.patch.radii + Vec2(1, -1)) * Vec2(side, 1);
                props.push_back(Piece("Flag", terrain.Ground(corner)));
            }
        }
        return props;
    }

    /// A piece on a patch's surface, with boxes of these shares of the patch hanging under it.
    Json Volume(const std::string& name, const Patch& patch, float top, float depth,
                std::initializer_list<Vec2> shares) const {
        Json volume = Tilted(name, terrain.Floor(patch.centre) + UP * top, patch.centre.y);
        // Patches are measured along z, but the box lies along the slope, so its length is divided
        // by the cosine: at 26 degrees 10 m becomes about 11.1 m.
        const float stretch = 1 / std::cos(glm::radians(plan.slope(patch.centre.y)));
        for (const Vec2 share : shares) {
            const Vec2 size = patch.radii * share * 2.0f;
            volume["BoxCollider"].push_back({{"trigger", true},
                                             {"center", {0, -depth / 2, 0}},
                                             {"size", {size.x, depth, size.y * stretch}}});
        }
        return volume;
    }

    /// Water and lava share one scrolling material each, so that every stream, pool and river
    /// of a kind flows alike and all of them move with one change a frame.
    Json FluidObject(const std::string& node, const std::string& material) const {
        Json object = MeshObject(node, material);
        object["GetScrollMaterial"]["materialIndex"] =
            material == "Materials/Lava" ? LAVA_FLOW : WATER_FLOW;
        return object;
    }

    Json Fluids() const {
        Json fluids = Json::array();
        if (plan.HasStreams()) fluids.push_back(FluidObject("Streams", plan.region->streams));
        if (!plan.lavaPools.empty()) fluids.push_back(FluidObject("Lava", "Materials/Lava"));
        if (!plan.rivers.empty()) fluids.push_back(FluidObject("Water", "Materials/Water"));
        // Two crossed boxes approximate the rounded pool and leave the corners of its bounding
        // rectangle free, where a single full box would reach onto the shore.
        for (const Patch& pool : plan.lavaPools) {
            fluids.push_back(
                Volume("LavaPool", pool, Terrain::FLUID_LEVEL, 3, {{0.9f, 0.6f}, {0.6f, 0.9f}}));
        }
        for (const Patch& river : plan.rivers) {
            fluids.push_back(Volume("River", river, Terrain::FLUID_LEVEL, 6, {{1, 1}}));
        }
        for (const Patch& pit : plan.pits) {
            // The box starts 6 m below the floor and reaches 26 m down, and is larger than the
            // hole so that it still catches what drifts while falling.
            fluids.push_back(Volume("Pit", pit, -6, 20, {{1.3f, 1.6f}}));
        }
        return fluids;
    }

    Json Place(const Thing& thing) const {
        const Vec3 ground = terrain.Ground(thing.place);
        const float z = thing.place.y;
        switch (thing.kind) {
            case Thing::Spikes: return Tilted("Spikes", ground, z);
            case Thing::Tornado: return Piece("Tornado", ground);
            case Thing::Whirlpool:
                return Tilted("Whirlpool", terrain.Floor(thing.place) + UP * Terrain::FLUID_LEVEL,
                              z);
            case Thing::BouncePad: return Tilted("BouncePad", ground, z);
            case Thing::Obstacle: return Spot("Obstacle", "RandomProp", thing.place);
            case Thing::Breakables: return Spot("Breakables", "RandomPropField", thing.place);
        }
        return {};
    }

    Json Hazards() const {
        Json hazards = Json::array();
        for (const Thing& thing : plan.things) hazards.push_back(Only(thing.when, Place(thing)));
        for (const Roller& roller : plan.rollers) {
            // Placed at the origin, so its own position comes out as zero and the nodes below,
            // already relative to the origin, need no further shift.
            Json piece = Piece("Roller", origin);
            for (const float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
                const Vec3 ground = terrain.Ground({Lerp(roller.from, roller.to, t), roller.z});
                piece["overrides"]["Path"]["children"].push_back(
                    Marker("Node", ground + UP * ROLLER_RADIUS));
            }
            hazards.push_back(Only(roller.when, piece));
        }
        return hazards;
    }

    Json SetPieces() const {
        Json pieces = Json::array();
        for (const float z : plan.rumbles) {
            pieces.push_back(Tilted("Rumble", terrain.Floor({0, z}), z));
        }
        for (const Vec2 place : plan.updrafts) {
            pieces.push_back(Tilted("Updraft", terrain.Ground(place), place.y));
            pieces.push_back(Piece("Kite", terrain.Ground(place + KITE_STAKE)));
        }
        for (const Vec2 place : plan.flocks) {
            pieces.push_back(Piece("Flock", terrain.Ground(place)));
        }
        for (const Vec2 place : plan.caches) {
            pieces.push_back(Tilted("Cache", terrain.Ground(place), place.y));
        }
        for (const Patch& river : plan.rivers) {
            pieces.push_back(Tilted("Shoal", terrain.Floor(river.centre), river.centre.y));
        }
        if (!plan.weather.empty()) pieces.push_back(Piece(plan.weather, Vec3(0)));
        return pieces;
    }

    Vec3 PickupPoint(Vec2 place) const {
        Vec3 ground = terrain.Ground(place);
        // Over a hole the ground's own height is no guide, so the point is measured from the floor
        // instead.
        if (terrain.IsBroken(place, 0))
            ground = terrain.Floor(place) + UP * Terrain::FLUID_LEVEL * 2.0f;
        return ground + UP * PICKUP_HEIGHT;
    }

    Json Pickups() const {
        Json pickups = Json::array();
        for (const Vec2 row : plan.coins) {
            // Both ends count: a row {40, 60} gives five coins, at 40, 45, 50, 55 and 60.
            for (float z = row.x; z <= row.y; z += COIN_SPACING) {
                pickups.push_back(Piece("Coin", PickupPoint({plan.line(z), z})));
            }
        }
        for (const Vec2 place : plan.prizes) pickups.push_back(Piece("Prize", PickupPoint(place)));
        return pickups;
    }

    const Terrain& terrain;
    const SectionPlan& plan;
    const Vec3 origin;
    Random random;
};

}  // namespace

Json SectionTemplate(const Terrain& terrain, Vec3 origin) {
    return Writer(terrain, origin).Section();
}

}  // namespace kerfu::content
