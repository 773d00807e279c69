// The cave: its rock with the torchlight baked in, and the view out of its mouth.

#include "recipes/cave/cave_plan.h"

namespace kerfu::content {
namespace {

// Half-axes of the elliptical opening. The hole in the dome, the arch of rocks and the stretch
// kept free of boulders all follow from these two and MOUTH_BEARING.
constexpr float MOUTH_HALF_WIDTH = 3.3f;
constexpr float MOUTH_HEIGHT = 4.9f;

/// Below 1 within the opening.
float FromMouth(Vec3 point) {
    const Vec3 ahead = At(MOUTH_BEARING, 1);
    // Across and height say nothing about depth, so without this test the wall opposite the mouth
    // would be cut open too. 9 is well above every limit the callers compare with.
    if (glm::dot(point, ahead) < 0) return 9;
    const float across = glm::dot(point, At(MOUTH_BEARING + 90, 1));
    // An ellipse standing on the floor: a point 3.3 to the side at y = 0 gives 1, and so does one
    // straight ahead at a height of 4.9.
    return std::hypot(across / MOUTH_HALF_WIDTH, point.y / MOUTH_HEIGHT);
}

Mesh Dome() {
    Mesh dome = Surface(56, 13, [](float u, float v) {
        // Sweeps from 3 degrees below the horizon, which puts the wall's foot about 0.44 under the
        // floor, up to 89 degrees. The power of 0.6 keeps the walls steep before they close in: at
        // 60 degrees the radius is still 66% of the full one, not 50%. The max keeps a negative
        // number out of pow, which would give NaN if the sweep went past 90.
        const Vec2 arc = Polar(v * 92 - 3);
        const Vec3 smooth =
            At(u * 360, CAVE_RADIUS * std::pow(std::max(arc.x, 0.0f), 0.6f), CAVE_HEIGHT * arc.y);
        return smooth * (1 + 0.07f * Noise(smooth * 0.3f, 4, 2));
    });
    // Cuts a little wider than the opening. The ragged edge this leaves is covered by the arch of
    // Rocks().
    dome.Jitter(0.3f, 2).Remove([](const Face& face) { return FromMouth(face.Centre()) < 1.12f; });
    return dome.PaintFaces([](const Face& face) {
        const Vec3 at = face.Centre();
        // Layers of rock about 3.7 units apart in height, bent by the noise so that they don't run
        // level.
        const float stratum = std::sin(at.y * 1.7f + 2.5f * Noise(at * 0.15f, 7));
        return Mix(Mix("clay", "stone", 0.35f + 0.3f * stratum), "basalt", Ramp(2, 8, at.y) * 0.7f);
    });
}

Mesh Floor() {
    // Flat at -0.02 up to 10 units from the centre, just under the furnishings that stand at y =
    // 0; the bumps grow only from there to 14.
    Mesh floor = Heightfield(Vec2(-16), Vec2(16), 0.95f, [](float x, float z) {
        return Ramp(10, 14, std::hypot(x, z)) * 0.35f * Noise({x * 0.5f, 0, z * 0.5f}, 3) - 0.02f;
    });
    // The shift depends only on the position, so corners that share a place move together and the
    // floor doesn't tear.
    floor.Warp([](Vec3 at) { return at + 0.3f * Vec3(Hash(at, 1), 0, Hash(at, 2)); });
    floor.Remove([](const Face& face) {
        const float distance = glm::length(face.Centre());
        // The outer limit drops the corners of the square but still reaches beyond the wall. The
        // inner one leaves a hole around the origin, under the camera.
        return distance > 15.5f || distance < 1.5f;
    });
    return floor.PaintFaces([](const Face& face) {
        const Vec3 at = face.Centre();
        return Mix("sand", "clay",
                   Ramp(6, 13, glm::length(at)) * 0.7f + 0.2f + 0.2f * Noise(at * 0.4f, 5));
    });
}

Mesh Rock(Vec3 radii, int seed) {
    return Blob(radii, 0.22f, seed, radii.x > 1 ? 1 : 0).Paint(Mix("clay", "stone", 0.55f));
}

Mesh Rocks() {
    Mesh rocks;
    Random random(11);
    // Thirteen rocks, 15 degrees apart, from one foot of the mouth over the top to the other. The
    // crown is set 1.2 nearer the camera than the feet, because the dome leans in: at the crown's
    // height of 5.6 its radius is about 11.4, which is also 12.6 - 1.2.
    for (int i = 0; i <= 12; ++i) {
        const Vec2 arch = Polar(15.0f * i);
        const Vec3 along = At(MOUTH_BEARING + 90, arch.x * (MOUTH_HALF_WIDTH + 0.9f),
                              arch.y * (MOUTH_HEIGHT + 0.7f));
        rocks +=
            Rock({1.15f, 1.1f, 1.9f}, i).Move(along + At(MOUTH_BEARING, 12.6f - 1.2f * arch.y));
    }
    for (int i = 0; i < 64; ++i) {
        // All random numbers are drawn before the `continue` below, so a different mouth doesn't
        // reshuffle the other rocks.
        const float bearing = 5.6f * i + random.Range(-2, 2);
        const float size = random.Range(0.4f, 1.2f);
        const Vec3 foot = At(bearing, random.Range(11.6f, 12.8f));
        const Vec3 root = At(bearing + 3, random.Range(7.5f, 11.5f), 7.4f);
        const Mesh spike =
            Cone(size * 0.55f, size * 2.6f, 5).Jitter(0.1f, i).Paint(Mix("clay", "stone", 0.4f));
        // The negative height turns the spike upside down to hang from the roof. These are kept
        // over the mouth as well; only what stands on the floor is skipped there.
        rocks += spike.Copy().Scale({1.2f, -1.15f, 1.2f}).Move(root);
        if (FromMouth(foot) < 1.3f) continue;
        rocks += i % 3 == 0 ? spike.Copy().Move(foot - UP * 0.2f)
                            : Rock(Vec3(1, 0.7f, 0.9f) * size, i).Move(foot);
    }
    return rocks;
}

struct Lamp {
    Vec3 place;
    Vec3 light;
    // Distance at which the light has faded to nothing.
    float reach;
};

struct CrystalBed {
    float bearing;
    const char* colour;
};
// Shared by Crystals() and Lamps(), so that a bed and its glow stay together when it is moved or
// recoloured.
constexpr std::array<CrystalBed, 7> CRYSTAL_BEDS = {{{-136, "plum"},
                                                     {-89, "teal"},
                                                     {-40, "plum"},
                                                     {27, "teal"},
                                                     {66, "plum"},
                                                     {108, "teal"},
                                                     {138, "sky"}}};
constexpr float CRYSTAL_DISTANCE = 11.2f;

std::vector<Lamp> Lamps() {
    std::vector<Lamp> lamps = {{At(MOUTH_BEARING, 13, 2.5f), {0.75f, 0.55f, 0.35f}, 12},
                               {{0, 4, 0}, {0.8f, 0.66f, 0.5f}, 17}};
    for (const float bearing : TORCH_BEARINGS) {
        lamps.push_back(
            {At(bearing, TORCH_DISTANCE - 0.3f, TORCH_HEIGHT + 0.3f), {1.25f, 0.72f, 0.26f}, 7.5f});
    }
    for (const CrystalBed& bed : CRYSTAL_BEDS) {
        lamps.push_back({At(bed.bearing, CRYSTAL_DISTANCE - 0.5f, 1.3f),
                         Vec3(Colour(bed.colour).rgba) * 0.9f, 4});
    }
    return lamps;
}

// Multiplies light into the colours, so it must run once, after all painting and speckling.
// Nothing casts shadows: a lamp shines through whatever is in between.
Mesh Lit(Mesh mesh) {
    const Vec3 ambient(0.3f, 0.26f, 0.42f);
    const std::vector<Lamp> lamps = Lamps();
    for (Face& face : mesh.faces) {
        const Vec3 normal = face.Normal();
        for (Vertex& corner : face.corners) {
            Vec3 light = ambient;
            for (const Lamp& lamp : lamps) {
                // Measured from a point 40% of the way to the face's centre, so faces that share a
                // corner get slightly different light there and the facets stay visible.
                const Vec3 way = lamp.place - glm::mix(corner.position, face.Centre(), 0.4f);
                const float facing =
                    std::max(glm::dot(normal, glm::normalize(way)) * 0.7f + 0.3f, 0.0f);
                light += lamp.light * facing * SmoothRamp(lamp.reach, 0, glm::length(way));
            }
            corner.colour.rgba = glm::min(corner.colour.rgba * glm::vec4(light, 1), 1.0f);
        }
    }
    return mesh;
}

Mesh Crystals() {
    Mesh crystals;
    Random random(5);
    for (const CrystalBed& bed : CRYSTAL_BEDS) {
        for (int i = 0; i < 5; ++i) {
            const float size = i == 0 ? 1.9f : random.Range(0.7f, 1.3f);
            // The first crystal is the tall one and leans about 6 degrees; the other four lean
            // about 29 degrees, spread round it in steps of 72.
            const Vec3 lean = At(72.0f * i + bed.bearing, i == 0 ? 0.1f : 0.55f, 1);
            crystals += Lathe({{0.1f, 0}, {0.17f, 0.7f}, {0, 1}}, 5)
                            .Scale(size)
                            .PaintByHeight({{0, Colour(bed.colour).Darker(0.3f)},
                                            {size, Colour(bed.colour).Lighter(0.45f)}})
                            .Speckle(0.18f, i)
                            .Aim(lean)
                            .Move(At(bed.bearing, CRYSTAL_DISTANCE, -0.1f));
        }
    }
    return crystals;
}

// Built along -z, with the sky at -60. Placed at distance 0 only turns it, so that -z points out
// through the mouth.
Mesh Outside() {
    Mesh view = Surface(2, 8, [](float u, float v) { return Vec3(70 * u - 35, 32 * v - 6, -60); });
    view.TwoSided().PaintCorners([](const Vertex& vertex) {
        return Sample({{0, "ember"}, {4, "gold"}, {9, "cream"}, {18, "sky"}}, vertex.position.y);
    });
    const auto peak = [](float radius, float height, Vec3 place, Colour colour) {
        return Cone(radius, height, 7)
            .Jitter(radius * 0.08f)
            .Paint(colour)
            .Speckle(0.1f)
            .Move(place);
    };
    view += peak(11, 11, {14, -4, -54}, Mix("plum", "rose", 0.55f)) +
            peak(9, 8, {2, -4, -56}, Mix("plum", "rose", 0.7f));
    // Subdivided so that the lava's edge, ragged by the hash, has small faces to follow. The limit
    // of 9.6 is in the volcano's own height, so it is painted before the move.
    Mesh volcano = Lathe({{12, 0}, {5, 7}, {1.8f, 12}, {0, 11}}, 9)
                       .Subdivide()
                       .Jitter(0.35f)
                       .Paint(Mix("basalt", "plum", 0.4f));
    view += volcano
                .PaintWhere(
                    "ember",
                    [](const Face& face) { return face.Centre().y > 9.6f + Hash(face.Centre()); })
                .Speckle(0.12f)
                .Move({-8, -4, -50});
    // Smoke: each puff is larger, paler, higher and further to the side than the last. The rim
    // ends up at y = 8, and the first puff is centred just above it.
    for (int i = 0; i < 4; ++i) {
        view += Blob(Vec3(1 + 0.45f * i), 0.15f, i)
                    .Paint(Mix("stone", "cream", 0.25f * i))
                    .Speckle()
                    .Move({-8 - 0.8f * i, 8.5f + 1.7f * i, -51});
    }
    view += Blob({16, 2, 9}, 0.05f, 3, 2)
                .Paint(Mix("grass", "gold", 0.3f))
                .Speckle(0.08f)
                .Move({0, -2, -21});
    for (const float x : {-4.6f, -3.3f, 3.9f, 5.2f}) {
        Mesh pine;
        for (int tier = 0; tier < 3; ++tier)
            pine += Cone(1 - 0.25f * tier, 1.4f, 6).Move(UP * 0.75f * float(tier));
        view += pine.Paint("pine").Speckle(0.15f).Move({x, -0.5f, -19 - std::abs(x)});
    }
    return Placed(view, MOUTH_BEARING, 0);
}

const Chapter CHAPTER([](Cookbook& book) {
    book.Add("Models/Cave/Room", [] {
        // Near things first, so that less is painted over.
        return Lit((Furnishings() + Rocks()).Speckle(0.06f)) + Crystals() +
               Lit((Floor() + Dome()).Speckle(0.05f));
    });
    // In plain colours: the scene gives it the evening through the colour filters.
    book.Add("Models/Cave/Outside", Outside);
});

}  // namespace
}  // namespace kerfu::content
