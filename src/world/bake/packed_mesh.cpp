#include "world/bake/packed_mesh.h"

#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"
#include "engine/base/compression.h"
#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "world/bake/vertex_filtered_mesh_info.h"

namespace kerfu {
namespace {

constexpr uint32_t MAGIC = 0x3A17C5E2;
constexpr uint32_t CHECK_MASK = 0x5C09E6B1;
/// zstd's default: a section's record packs in about 2 ms and reads back in under one.
constexpr int LEVEL = 3;
/// Larger than any record that the bake makes, whose indices are 16 bits.
constexpr size_t MAX_RECORD_BYTES = 64 << 20;

void WritePoint(BinaryWriter& writer, const Vec3& point) {
    for (int axis = 0; axis < 3; ++axis) writer.Write<float>(point[axis]);
}

Vec3 ReadPoint(BinaryReader& reader) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = reader.Read<float>();
    return point;
}

}  // namespace

PackedMesh::PackedMesh(const VertexFilteredMeshInfo& info) : name(info.name) {
    for (const Vec3& position : info.positions) bounds.Include(position);
    BinaryWriter record;
    info.Write(record);
    frame = std::make_shared<const Bytes>(CompressFrame(record.Data(), LEVEL));
}

void PackedMesh::Write(BinaryWriter& writer) const {
    writer.Write<uint32_t>(MAGIC);
    writer.WriteString(name);
    WritePoint(writer, bounds.min);
    WritePoint(writer, bounds.max);
    writer.Write<uint32_t>(static_cast<uint32_t>(frame->size()));
    writer.WriteBytes(*frame);
    writer.Write<uint32_t>(static_cast<uint32_t>(frame->size()) ^ CHECK_MASK);
}

std::optional<PackedMesh> PackedMesh::Read(BinaryReader& reader) {
    if (reader.Read<uint32_t>() != MAGIC) return std::nullopt;
    PackedMesh packed;
    packed.name = reader.ReadString();
    packed.bounds.min = ReadPoint(reader);
    packed.bounds.max = ReadPoint(reader);
    const ByteView frame = reader.ReadBytes(reader.Read<uint32_t>());
    if (packed.bounds.IsEmpty() || reader.Read<uint32_t>() != (frame.size() ^ CHECK_MASK)) {
        return std::nullopt;
    }
    packed.frame = std::make_shared<const Bytes>(frame.begin(), frame.end());
    return packed;
}

void PackedMesh::Into(Mesh& mesh) const {
    mesh.name = name;
    mesh.Evict([frame = frame](Mesh& unpacked) {
        VertexFilteredMeshInfo info;
        try {
            const Bytes record = DecompressFrame(*frame, MAX_RECORD_BYTES);
            BinaryReader reader(record);
            if (!info.Read(reader)) throw FormatError("it fails its checks");
        } catch (const FormatError& error) {
            // The frame carries a checksum, so this is a damaged cache: the mesh draws nothing.
            Log::Warning("the baked mesh {} can't be read: {}", unpacked.name, error.what());
            return;
        }
        info.Apply(unpacked, true);
    });
    mesh.subMeshes.assign(1, {});
    mesh.bounds = bounds;
    mesh.releaseAfterUpload = true;
    mesh.gpu.stale = true;
}

std::shared_ptr<Mesh> PackedMesh::ToMesh() const {
    auto mesh = std::make_shared<Mesh>();
    Into(*mesh);
    return mesh;
}

}  // namespace kerfu
