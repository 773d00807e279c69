#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/math/bounds.h"

namespace kerfu {

class BinaryReader;
class BinaryWriter;
class Mesh;
struct VertexFilteredMeshInfo;

/// A baked mesh as it waits for its first draw: its record compressed to about a third, beside
/// the name and bounds that a mesh needs before then. Most of a pool's sections wait long, and
/// many are never drawn in a run.
class PackedMesh {
public:
    explicit PackedMesh(const VertexFilteredMeshInfo& info);

    void Write(BinaryWriter& writer) const;
    /// Nothing for an entry that fails its checks; `FormatError` for a cut or outdated one.
    static std::optional<PackedMesh> Read(BinaryReader& reader);

    /// Empties the mesh but for its name and bounds; it reads its streams back from here when
    /// it is first drawn (`Mesh::Restore`).
    void Into(Mesh& mesh) const;
    std::shared_ptr<Mesh> ToMesh() const;

private:
    PackedMesh() = default;

    std::string name;
    Bounds bounds;
    std::shared_ptr<const Bytes> frame;
};

}  // namespace kerfu
