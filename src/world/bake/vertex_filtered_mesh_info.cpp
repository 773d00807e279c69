/*
 * Turns a baked mesh into a live Mesh, and into a binary record and back. Write and Read must keep
 * the same field order: magic, name, the two counts, the channel mask, the arrays, then a check
 * word made from the length. The mask tells Read which optional arrays follow, and the vertex
 * count gives the length of each.
 */
#include "world/bake/vertex_filtered_mesh_info.h"

#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"
#include "engine/render/mesh.h"

namespace kerfu {
namespace {

// Starts each record that Write makes. Read throws on OLD_MAGIC and returns false for any other
// foreign word.
constexpr uint32_t MAGIC = 0xF8EC90A8;
constexpr uint32_t OLD_MAGIC = 0x0856F6CB;
constexpr uint32_t CHECK_MASK = 0x6B52F1D3;

/// A colour as the file holds it.
struct Rgb {
    // Three bytes without padding, so a vector of these can be written as raw memory. Alpha is not
    // stored.
    uint8_t r, g, b;
};

// Copies the elements' memory as it stands, so T must be trivially copyable, and a change to its
// layout changes the file format.
template <class T>
void WriteArray(BinaryWriter& writer, const std::vector<T>& values) {
    writer.WriteBytes({reinterpret_cast<const uint8_t*>(values.data()), values.size() * sizeof(T)});
}

template <class T>
std::vector<T> ReadArray(BinaryReader& reader, size_t count) {
    const ByteView bytes = reader.ReadBytes(count * sizeof(T));
    std::vector<T> values(count);
    std::ranges::copy(bytes, reinterpret_cast<uint8_t*>(values.data()));
    return values;
}

void WriteColors(BinaryWriter& writer, const std::vector<Color32>& colors) {
    std::vector<Rgb> packed(colors.size());
    std::ranges::transform(colors, packed.begin(), [](Color32 c) { return Rgb{c.r, c.g, c.b}; });
    WriteArray(writer, packed);
}

std::vector<Color32> ReadColors(BinaryReader& reader, size_t count) {
    const auto packed = ReadArray<Rgb>(reader, count);
    std::vector<Color32> colors(count);
    std::ranges::transform(packed, colors.begin(), [](Rgb c) { return Color32{c.r, c.g, c.b}; });
    return colors;
}

}  // namespace

uint16_t VertexFilteredMeshInfo::GetChannels() const {
    // Colors2 carries the Colors bit as well, so a mesh with both colour sets and UVs gives 258 |
    // 2 | 16 = 274.
    return (colors2.empty() ? 0 : VertexChannels::Colors2) |
           (colors.empty() ? 0 : VertexChannels::Colors) |
           (normals.empty() ? 0 : VertexChannels::Normals) |
           (uvs.empty() ? 0 : VertexChannels::UVs);
}

// Overwrites the mesh's positions, colours, normals, first three UV sets and triangles; streams
// that are empty here end up empty there. Only the name survives, when this one is empty.
void VertexFilteredMeshInfo::Apply(Mesh& mesh, bool markNoLongerReadable) const {
    if (!name.empty()) mesh.name = name;
    mesh.positions = positions;
    mesh.colors = colors;
    mesh.normals = normals;
    mesh.uv0 = uvs;
    mesh.uv1.resize(colors2.size());
    mesh.uv2.resize(colors2.size());
    for (size_t i = 0; i < colors2.size(); ++i) {
        const Color32 color = colors2[i];
        // The bytes go in unscaled: red 255 and green 128 become (255, 128), not (1, 0.5).
        mesh.uv1[i] = {color.r, color.g};
        mesh.uv2[i] = {color.b, 0};
    }
    mesh.subMeshes = {indicies};
    mesh.releaseAfterUpload = markNoLongerReadable;
    mesh.Changed();
}

std::shared_ptr<Mesh> VertexFilteredMeshInfo::ToMesh(bool markNoLongerReadable) const {
    auto mesh = std::make_shared<Mesh>();
    Apply(*mesh, markNoLongerReadable);
    return mesh;
}

void VertexFilteredMeshInfo::Write(BinaryWriter& writer) const {
    writer.Write<uint32_t>(MAGIC);
    writer.WriteString(name);
    // The checked length starts after the name and ends before the check word. Three indices and
    // three positions alone give 10 + 6 + 36 = 52 bytes.
    const size_t start = writer.Data().size();
    writer.Write<int32_t>(static_cast<int32_t>(indicies.size()));
    writer.Write<int32_t>(static_cast<int32_t>(positions.size()));
    writer.Write<uint16_t>(GetChannels());
    // Narrowing to 16 bits loses nothing as long as indices stay below 65536, which the vertex
    // limit in VertexFilter::BakeMesh ensures.
    WriteArray(writer, std::vector<uint16_t>(indicies.begin(), indicies.end()));
    WriteArray(writer, positions);
    WriteColors(writer, colors);
    WriteColors(writer, colors2);
    WriteArray(writer, normals);
    WriteArray(writer, uvs);
    writer.Write<uint32_t>(static_cast<uint32_t>(writer.Data().size() - start) ^ CHECK_MASK);
}

// A failure after the name can leave some fields filled, so use the contents only when this
// returns true.
bool VertexFilteredMeshInfo::Read(BinaryReader& reader) {
    Clear();
    const auto magic = reader.Read<uint32_t>();
    if (magic == OLD_MAGIC) throw FormatError("Old format mesh bake! Change your cache version!");
    if (magic != MAGIC) return false;
    name = reader.ReadString();
    const size_t start = reader.Position();
    const auto indexCount = reader.Read<int32_t>();
    const auto vertexCount = reader.Read<int32_t>();
    const auto channels = reader.Read<uint16_t>();
    // Rejects negative counts before they turn into huge unsigned sizes, and an empty index list,
    // for which the maximum below is undefined.
    if (indexCount < 1 || vertexCount < 1) return false;

    // Each array is checked against the bytes that are left before it takes any memory.
    const auto shortIndices = ReadArray<uint16_t>(reader, indexCount);
    if (std::ranges::max(shortIndices) >= vertexCount) return false;
    indicies.assign(shortIndices.begin(), shortIndices.end());
    positions = ReadArray<Vec3>(reader, vertexCount);
    if (channels & VertexChannels::Colors) colors = ReadColors(reader, vertexCount);
    // This test also passes when only the Colors bit is set, so a record with one colour set must
    // hold the other as well.
    if (channels & VertexChannels::Colors2) colors2 = ReadColors(reader, vertexCount);
    if (channels & VertexChannels::Normals) normals = ReadArray<Vec3>(reader, vertexCount);
    if (channels & VertexChannels::UVs) uvs = ReadArray<Vec2>(reader, vertexCount);
    const auto length = static_cast<uint32_t>(reader.Position() - start);
    return reader.Read<uint32_t>() == (length ^ CHECK_MASK);
}

}  // namespace kerfu
