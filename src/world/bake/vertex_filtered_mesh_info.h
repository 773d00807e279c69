#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace kerfu {

class BinaryReader;
class BinaryWriter;
class Mesh;

/// The vertex streams of a baked mesh, as the cache file stores them.
struct VertexChannels {
    enum : uint16_t {
        None = 0,
        Colors = 2,
        Normals = 4,
        UVs = 16,
        Colors2 = 256 | Colors,
        All = 0xffff,
    };
};

/// One baked mesh as plain data. A stream is either empty or as long as `positions`, and the two
/// colour sets come together.
struct VertexFilteredMeshInfo {
    uint16_t GetChannels() const;
    bool IsEmpty() const { return indicies.empty() || positions.empty(); }
    void Clear() { *this = {}; }

    /// The second colour set goes into uv1 (red, green) and uv2 (blue).
    void Apply(Mesh& mesh, bool markNoLongerReadable) const;
    std::shared_ptr<Mesh> ToMesh(bool markNoLongerReadable) const;

    void Write(BinaryWriter& writer) const;
    /// False for a record that fails its checks; `FormatError` for a cut or outdated one.
    bool Read(BinaryReader& reader);

    std::string name;
    std::vector<uint32_t> indicies;
    std::vector<Vec3> positions;
    std::vector<Color32> colors;
    std::vector<Color32> colors2;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
};

}  // namespace kerfu
