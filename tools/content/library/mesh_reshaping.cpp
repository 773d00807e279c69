/*
 * Moves, splits, drops and merges the faces of a mesh. Faces share no corners, so a join holds
 * only while equal positions get equal results; `Warp` and what builds on it depend on that.
 * `Trim` needs `Cut` to split the faces at its plane first. Splitting and simplifying read the old
 * faces throughout and replace them at the end.
 */
#include <algorithm>
#include <stdexcept>

#include <meshoptimizer.h>

#include "library/mesh.h"

namespace kerfu::content {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {glm::mix(from.position, to.position, t), Mix(from.colour, to.colour, t),
            glm::mix(from.uv, to.uv, t)};
}

/// Adds the piece of a face that lies behind a plane.
void AddClipped(std::vector<Face>& faces, const Face& face, Vec3 normal, float offset) {
    std::vector<Vertex> kept;
    for (size_t i = 0; i < 3; ++i) {
        const Vertex &from = face.corners[i], &to = face.corners[(i + 1) % 3];
        const float a = glm::dot(from.position, normal) - offset;
        const float b = glm::dot(to.position, normal) - offset;
        if (a <= 0) kept.push_back(from);
        // The signs differ here, so the division is not by zero: -1 and 3 give t = 0.25. A corner
        // right on the plane was kept above and makes the product 0, so it is not added twice.
        if (a * b < 0) kept.push_back(Between(from, to, a / (a - b)));
    }
    for (size_t i = 2; i < kept.size(); ++i) {
        faces.push_back({{kept[0], kept[i - 1], kept[i]}, face.submesh});
    }
}

// The tolerance spares faces that merely touch the plane, so cutting twice at one place does not
// shave off slivers.
bool Straddles(const Face& face, Vec3 normal, float offset) {
    constexpr float ON_PLANE = 1e-4f;
    const auto side = [&](size_t i) { return glm::dot(face.corners[i].position, normal) - offset; };
    const auto [low, high] = std::minmax({side(0), side(1), side(2)});
    return low < -ON_PLANE && high > ON_PLANE;
}

/// The original face that best stands for a simplified one: near it and looking the same way.
const Face& Closest(const std::vector<const Face*>& candidates, const Face& face) {
    // The factor runs from 1 for the same direction to 3 for the opposite one, so an aligned face
    // 2 away beats a reversed one 1 away. The list must not be empty.
    return **std::ranges::min_element(candidates, {}, [&](const Face* candidate) {
        return glm::distance(candidate->Centre(), face.Centre()) *
               (2 - glm::dot(candidate->Normal(), face.Normal()));
    });
}

}  // namespace

Mesh& Mesh::Warp(const std::function<Vec3(Vec3)>& move) {
    for (Face& face : faces) {
        for (Vertex& corner : face.corners) corner.position = move(corner.position);
    }
    return *this;
}

Mesh& Mesh::Jitter(float amount, int seed) {
    // The shift depends on position and seed alone. Seed 1 uses 3, 4 and 5, and seed 2 uses 6, 7
    // and 8, so neither axes nor seeds share a pattern.
    return Warp([&](Vec3 p) {
        return p + amount * Vec3(Hash(p, seed * 3), Hash(p, seed * 3 + 1), Hash(p, seed * 3 + 2));
    });
}

Mesh& Mesh::Flip() {
    for (Face& face : faces) std::swap(face.corners[1], face.corners[2]);
    return *this;
}

Mesh& Mesh::Remove(const FaceTest& test) {
    std::erase_if(faces, test);
    return *this;
}

Mesh& Mesh::Subdivide(int times) {
    if (times <= 0) return *this;
    std::vector<Face> finer;
    for (const Face& face : faces) {
        const auto& [a, b, c] = face.corners;
        const Vertex ab = Between(a, b, 0.5f), bc = Between(b, c, 0.5f), ca = Between(c, a, 0.5f);
        for (const auto& corners :
             {std::array{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}}) {
            finer.push_back({corners, face.submesh});
        }
    }
    faces = std::move(finer);
    return Subdivide(times - 1);
}

Mesh& Mesh::Cut(Vec3 normal, float offset) {
    std::vector<Face> pieces;
    for (const Face& face : faces) {
        if (Straddles(face, normal, offset)) {
            AddClipped(pieces, face, normal, offset);
            // Negating both normal and offset selects the other side of the same plane.
            AddClipped(pieces, face, -normal, -offset);
        } else {
            pieces.push_back(face);
        }
    }
    faces = std::move(pieces);
    return *this;
}

Mesh& Mesh::Trim(Vec3 normal, float offset) {
    return Cut(normal, offset).Remove([&](const Face& face) {
        return glm::dot(face.Centre(), normal) > offset;
    });
}

Mesh& Mesh::Drape(const Mesh& surface) {
    // Rays start 1 in front of the foremost point and run backwards, so they meet the front layer
    // first. A miss throws when earlier corners have already moved.
    const float front = surface.GetBounds().max.z + 1;
    return Warp([&](Vec3 point) {
        const auto hit = surface.Raycast({point.x, point.y, front}, -FORWARD);
        if (!hit) throw std::runtime_error("a draped mesh overhangs its surface");
        return *hit + FORWARD * point.z;
    });
}

Mesh& Mesh::Simplify(float share) {
    // Weld by position alone, or every facet's edge would count as a seam that must be kept.
    constexpr float GRID = 1024;
    std::vector<Vec3> loose;
    for (const Face& face : faces) {
        for (const Vertex& corner : face.corners) {
            // Adding 0 turns -0 into +0; the remap compares bytes and would keep the two apart.
            loose.push_back(glm::round(corner.position * GRID) / GRID + 0.0f);
        }
    }
    std::vector<unsigned> indices(loose.size());
    std::vector<Vec3> welded(meshopt_generateVertexRemap(indices.data(), nullptr, loose.size(),
                                                         loose.data(), loose.size(), sizeof(Vec3)));
    std::vector<std::vector<const Face*>> facesAt(welded.size());
    for (size_t i = 0; i < loose.size(); ++i) {
        // Storing the unrounded position keeps surviving corners from snapping to the grid.
        welded[indices[i]] = faces[i / 3].corners[i % 3].position;
        facesAt[indices[i]].push_back(&faces[i / 3]);
    }

    constexpr float GREATEST_ERROR = 0.1f;  // of the mesh's size
    // Counted in indices: 200 faces at a share of 0.25 give 50 faces, so 150. The error limit can
    // stop the simplifier sooner, with more faces left.
    const size_t wanted = static_cast<size_t>(static_cast<float>(faces.size()) * share) * 3;
    std::vector<unsigned> kept(indices.size());
    kept.resize(meshopt_simplify(kept.data(), indices.data(), indices.size(), &welded[0].x,
                                 welded.size(), sizeof(Vec3), wanted, GREATEST_ERROR,
                                 meshopt_SimplifyLockBorder, nullptr));

    std::vector<Face> simple(kept.size() / 3);
    for (size_t i = 0; i < simple.size(); ++i) {
        std::vector<const Face*> candidates;
        for (size_t corner = 0; corner < 3; ++corner) {
            const unsigned index = kept[i * 3 + corner];
            simple[i].corners[corner].position = welded[index];
            candidates.insert(candidates.end(), facesAt[index].begin(), facesAt[index].end());
        }
        // The simplifier reuses existing corners, so there is at least one candidate. The new face
        // gets one flat colour, and its texture coordinates stay at zero.
        const Face& original = Closest(candidates, simple[i]);
        simple[i].Paint(original.corners[0].colour);
        simple[i].submesh = original.submesh;
    }
    // `facesAt` points into `faces`, so the old list has to live until here.
    faces = std::move(simple);
    return *this;
}

}  // namespace kerfu::content
