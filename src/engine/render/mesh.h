#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/gpu_copy.h"

namespace kerfu {

/// Triangles over parallel vertex streams; a stream is either empty or as long as `positions`.
/// A triangle (a, b, c) faces along cross(b - a, c - a). Call Changed() after any edit.
///
/// Loaded by path: "Models/Coin" is the only mesh of Models/Coin.glb, and "Models/Doll#Head" is
/// the mesh of its node "Head", in that node's own space.
class Mesh {
public:
    using Indices = std::vector<uint32_t>;

    static std::shared_ptr<Mesh> LoadResource(const std::string& path);

    /// Recomputes the bounds and has the next draw upload the mesh again.
    void Changed();
    /// Sets each normal to the area-weighted mean of the faces that share the vertex.
    void RecalculateNormals();
    size_t IndexCount() const;

    /// A stand-in for a picture of depth alone, such as a small shadow map: Simplified() within
    /// this tolerance. Made on first asking and kept until Changed(). Null when the streams are
    /// gone, or when it would hardly be any smaller than the mesh.
    Mesh* Coarsened(float tolerance);
    /// Whether Coarsened() was asked for this tolerance before, so that it costs nothing now.
    bool KnowsCoarsened(float tolerance) const;

    /// The boxes around each sub-mesh's triangles in runs of `TRIANGLE_RUN`, in their order, for
    /// a cheap first test of a line against a large mesh. Made on first asking and kept until
    /// Changed() or Release(); none for a sub-mesh of one run or less.
    static constexpr size_t TRIANGLE_RUN = 16;
    const std::vector<std::vector<Bounds>>& TriangleRunBounds();

    /// Frees the streams and indices; the bounds stay.
    void Release();
    /// Releases a large mesh that came from a file, once its one user has taken what it needs.
    void Evict();
    /// The same whatever its size, for a mesh that nothing draws: it is read again only if its
    /// streams are asked for.
    void EvictUndrawn();
    /// Releases the streams and indices but keeps the bounds and the count of sub-meshes, until
    /// Restore() has `unpack` fill them in again: for a mesh that waits long for its first draw.
    void Evict(std::function<void(Mesh&)> unpack);
    /// As Evict(unpack), for an `unpack` that is cheap to keep, such as one that reads the mesh
    /// from a file: PackAgain() can then go back to this form once the mesh has been drawn.
    void EvictRepeatably(std::function<void(Mesh&)> unpack);
    /// Lets go of the streams and the device's copy of a mesh evicted repeatably, until it is
    /// drawn or read again: for a mesh that will not be drawn for a long while. Stand-ins made
    /// by Coarsened() stay, without their device copies. Nothing for any other mesh.
    void PackAgain();
    /// Packs the streams and indices, to some 30 % of their size, into the form that Restore()
    /// unpacks them from: for a mesh read from a model that waits long for its first draw, to be
    /// unpacked as it comes. Nothing for a mesh without streams, or one released or packed.
    void Pack();
    /// Reads an evicted mesh in again. Drawing, colliders and sight lines do so by themselves.
    void Restore();
    /// Whether the streams wait in the form that Evict(unpack) or Pack() was given.
    bool IsPacked() const { return static_cast<bool>(unpack); }
    /// Whether it was read from a model's file.
    bool FromFile() const { return !resourcePath.empty(); }

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color32> colors;
    std::vector<Vec2> uv0;
    /// Shaders read these two as 0 to 1.
    std::vector<glm::u8vec2> uv1;
    std::vector<glm::u8vec2> uv2;
    std::vector<Indices> subMeshes;
    Bounds bounds;
    /// Frees the streams and indices once the device holds them.
    bool releaseAfterUpload = false;

    GpuCopy gpu;

private:
    std::string resourcePath;
    /// Coarsened() copies by tolerance; null where a copy wasn't worth it.
    std::vector<std::pair<float, std::shared_ptr<Mesh>>> coarse;
    auto FindCoarsened(float tolerance) const -> decltype(coarse)::const_iterator;
    std::vector<std::vector<Bounds>> runBounds;
    bool runBoundsKnown = false;
    bool evicted = false;
    std::function<void(Mesh&)> unpack;
    std::function<void(Mesh&)> unpackAgain;
};

}  // namespace kerfu
