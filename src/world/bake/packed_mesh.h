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
class ReadableFile;
struct VertexFilteredMeshInfo;

/// A baked mesh as it waits for its first draw: its record compressed to about a third, beside
/// the name and bounds that a mesh needs before then. Most of a pool's sections wait long, and
/// many are never drawn in a run; so once the record is in a file, it is read from there.
class PackedMesh {
public:
    explicit PackedMesh(const VertexFilteredMeshInfo& info);

    /// Gives where among the writer's bytes the compressed record begins.
    size_t Write(BinaryWriter& writer) const;
    /// Nothing for an entry that fails its checks; `FormatError` for a cut or outdated one. Given
    /// the file that the reader's bytes are read from, from `offset` in it, the record is left
    /// there.
    static std::optional<PackedMesh> Read(BinaryReader& reader,
                                          std::shared_ptr<const ReadableFile> file = nullptr,
                                          uint64_t offset = 0);
    /// Lets the record go from memory: the file holds it from `offset` on. For this mesh and every
    /// one made from it.
    void KeptIn(std::shared_ptr<const ReadableFile> file, uint64_t offset) const;

    /// Empties the mesh but for its name and bounds; it reads its streams back from here when
    /// it is first drawn (`Mesh::Restore`).
    void Into(Mesh& mesh) const;
    std::shared_ptr<Mesh> ToMesh() const;

private:
    PackedMesh() = default;

    struct Frame;

    std::string name;
    Bounds bounds;
    std::shared_ptr<Frame> frame;
};

}  // namespace kerfu
