/*
 * Checks that simplifying a mesh removes triangles while keeping its shape within a tolerance, and
 * that a mesh remembers the results. Two generated shapes serve as input: a closed ball, where an
 * opened seam or a flipped face would show, and a flat sheet with an open rim and two sub-meshes.
 * Both are built with separate corners for each triangle, so the simplifier has to find by
 * position which corners belong together. The last test follows the stored results through a
 * change and a release of the mesh.
 */
#include "engine/render/mesh_simplify.h"

#include <map>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/render/mesh.h"

namespace kerfu {
namespace {

/// A flat-shaded ball of radius 1, each triangle with corners of its own, as the models come.
Mesh Ball(int around, int rings) {
    Mesh ball;
    ball.subMeshes.emplace_back();
    const auto at = [&](int a, int r) {
        if (r == 0 || r == rings) return Vec3(0, r == 0 ? 1 : -1, 0);
        // The column after the last is the first again. Wrapping the number, rather than computing
        // the sine of a full turn, gives the seam's corners exactly equal positions, so that the
        // ball is closed.
        a %= around;
        const float longitude = 2 * std::numbers::pi_v<float> * static_cast<float>(a) / around;
        const float latitude = std::numbers::pi_v<float> * static_cast<float>(r) / rings;
        return Vec3(std::sin(latitude) * std::cos(longitude), std::cos(latitude),
                    std::sin(latitude) * std::sin(longitude));
    };
    const auto triangle = [&](Vec3 a, Vec3 b, Vec3 c) {
        for (const Vec3& corner : {a, b, c}) {
            ball.subMeshes[0].push_back(static_cast<uint32_t>(ball.positions.size()));
            ball.positions.push_back(corner);
        }
    };
    for (int r = 0; r < rings; ++r) {
        for (int a = 0; a < around; ++a) {
            // At a pole, two corners of a cell fall together and one of its triangles would have
            // no area, so each end ring gets one triangle per cell and the others two. Ball(24,
            // 16) thus has 24 * (2 * 16 - 2) = 720.
            if (r > 0) triangle(at(a, r), at(a + 1, r), at(a + 1, r + 1));
            if (r < rings - 1) triangle(at(a, r), at(a + 1, r + 1), at(a, r + 1));
        }
    }
    ball.Changed();
    return ball;
}

/// A flat square of side 1 cut into side x side little squares, in two sub-meshes.
Mesh Sheet(int side) {
    Mesh sheet;
    sheet.subMeshes.resize(2);
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            const Vec3 corner = Vec3(x, y, 0) / static_cast<float>(side);
            const Vec3 right(1.0f / side, 0, 0);
            const Vec3 up(0, 1.0f / side, 0);
            for (const Vec3& point : {corner, corner + up, corner + up + right, corner + up + right,
                                      corner + right, corner}) {
                // The comparison serves as the index: the left half of the columns goes to
                // sub-mesh 1, the right half to sub-mesh 0.
                sheet.subMeshes[x < side / 2].push_back(
                    static_cast<uint32_t>(sheet.positions.size()));
                sheet.positions.push_back(point);
            }
        }
    }
    sheet.Changed();
    return sheet;
}

// The cross product is not normalised: its direction tells which way the triangle starting at
// index `i` faces, and its length is twice the triangle's area.
Vec3 FaceNormal(const Mesh& mesh, const Mesh::Indices& indices, size_t i) {
    const Vec3& a = mesh.positions[indices[i]];
    return glm::cross(mesh.positions[indices[i + 1]] - a, mesh.positions[indices[i + 2]] - a);
}

TEST(MeshSimplifyTest, ABallStaysAClosedBallWithinTheTolerance) {
    const Mesh ball = Ball(24, 16);
    const size_t triangles = ball.IndexCount() / 3;
    EXPECT_GT(Simplified(ball, 0.001f).IndexCount() / 3, triangles * 9 / 10)
        << "a fine tolerance leaves a round shape nearly whole";

    constexpr float TOLERANCE = 0.1f;
    const Mesh coarse = Simplified(ball, TOLERANCE);
    EXPECT_LT(coarse.IndexCount() / 3, triangles / 2);
    EXPECT_TRUE(coarse.normals.empty() && coarse.colors.empty()) << "positions alone";
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    const Mesh::Indices& indices = coarse.subMeshes.at(0);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // The ball is centred on the origin, so the way from there to a triangle's middle points
        // outwards, and the normal must agree with it.
        const Vec3 middle = (coarse.positions[indices[i]] + coarse.positions[indices[i + 1]] +
                             coarse.positions[indices[i + 2]]) /
                            3.0f;
        EXPECT_GT(glm::dot(FaceNormal(coarse, indices, i), middle), 0) << "no face turned over";
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = indices[i + k];
            const uint32_t b = indices[i + (k + 1) % 3];
            // The smaller index goes first, so that two neighbours running along an edge in
            // opposite directions count for the same key. In a closed surface each edge has two
            // uses; one would mean a gap, three or more a fold. This also needs neighbours to
            // share their corners' indices.
            ++edges[{std::min(a, b), std::max(a, b)}];
        }
    }
    for (const auto& [edge, uses] : edges) EXPECT_EQ(uses, 2) << "no chink and no fold";
    for (const Vec3& corner : coarse.positions) {
        EXPECT_NEAR(glm::length(corner), 1, TOLERANCE);
    }
}

TEST(MeshSimplifyTest, AFlatSheetBecomesAFewTrianglesAndKeepsItsOutline) {
    const Mesh sheet = Sheet(16);
    const Mesh coarse = Simplified(sheet, 0.01f);
    ASSERT_EQ(coarse.subMeshes.size(), 2u);
    EXPECT_LE(coarse.IndexCount() / 3, 40u) << "of 512";
    EXPECT_EQ(coarse.bounds.min, sheet.bounds.min);
    EXPECT_EQ(coarse.bounds.max, sheet.bounds.max);
    float area = 0;
    for (const Mesh::Indices& indices : coarse.subMeshes) {
        EXPECT_FALSE(indices.empty()) << "each part keeps a share";
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 normal = FaceNormal(coarse, indices, i);
            EXPECT_LT(normal.z, 0) << "still facing -z";
            // With the normals known to face one way, the areas must add up to the 1 x 1 square: a
            // hole or a cut corner would give less, an overlap more.
            area += glm::length(normal) / 2;
        }
    }
    EXPECT_NEAR(area, 1, 1e-4) << "the rim kept its line, and nothing overlaps";
}

TEST(MeshSimplifyTest, AMeshKeepsItsStandInsUntilItChanges) {
    Mesh sheet = Sheet(8);
    EXPECT_FALSE(sheet.KnowsCoarsened(0.01f));
    Mesh* coarse = sheet.Coarsened(0.01f);
    ASSERT_NE(coarse, nullptr);
    EXPECT_TRUE(sheet.KnowsCoarsened(0.01f));
    EXPECT_EQ(sheet.Coarsened(0.01f), coarse) << "made once";
    EXPECT_LT(coarse->IndexCount(), sheet.IndexCount());

    Mesh ball = Ball(24, 16);
    // A null result is remembered like a real one, so a caller can tell "tried and not worth it"
    // from "not tried yet" by asking KnowsCoarsened.
    EXPECT_EQ(ball.Coarsened(0.0001f), nullptr) << "hardly smaller, so not kept";
    EXPECT_TRUE(ball.KnowsCoarsened(0.0001f)) << "nor tried again";
    // The first six corners are the two triangles of the first little square, so the indices
    // written next still form a valid mesh.
    sheet.positions.resize(6);
    sheet.subMeshes = {{0, 1, 2, 3, 4, 5}};
    sheet.Changed();
    EXPECT_FALSE(sheet.KnowsCoarsened(0.01f)) << "forgotten on a change";
    EXPECT_EQ(sheet.Coarsened(0.01f), nullptr) << "two triangles are already as few as it gets";
    sheet.Release();
    EXPECT_EQ(sheet.Coarsened(0.02f), nullptr) << "nothing to simplify once released";
}

}  // namespace
}  // namespace kerfu
