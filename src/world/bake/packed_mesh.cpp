/*
 * Packs a baked mesh's record into one compressed frame and hands it to meshes that unpack it at
 * their first draw. The constructor compresses the record; Write and Read carry it through a cache
 * entry as magic word, name, bounds, length, frame and check word. The frame is shared by the
 * packed mesh, its copies and the restore callbacks that Into leaves in meshes, so KeptIn switches
 * them together from memory to a file.
 */
#include "world/bake/packed_mesh.h"

#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"
#include "engine/base/compression.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "world/bake/vertex_filtered_mesh_info.h"

namespace kerfu {
namespace {

// LoadEntry in the bake cache peeks at one byte to tell a mesh from an empty slot, which is a 0.
// No byte of this value is 0, so the two can't be confused.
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

/// The compressed record: in memory, or where a file holds it.
struct PackedMesh::Frame {
    Bytes bytes;
    std::shared_ptr<const ReadableFile> file;
    uint64_t offset = 0;
    size_t size = 0;

    std::optional<Bytes> Load() const {
        // The file wins once it is set, because KeptIn has emptied `bytes` by then. A failed read
        // gives nothing, which Into's callback turns into a warning.
        if (file) return file->Read(offset, size);
        return bytes;
    }
};

PackedMesh::PackedMesh(const VertexFilteredMeshInfo& info)
    : name(info.name), frame(std::make_shared<Frame>()) {
    for (const Vec3& position : info.positions) bounds.Include(position);
    BinaryWriter record;
    info.Write(record);
    frame->bytes = CompressFrame(record.Data(), LEVEL);
    frame->size = frame->bytes.size();
}

size_t PackedMesh::Write(BinaryWriter& writer) const {
    // One that is written has not been kept in a file yet; if it has, the file is read.
    const Bytes bytes = frame->Load().value_or(Bytes());
    writer.Write<uint32_t>(MAGIC);
    writer.WriteString(name);
    WritePoint(writer, bounds.min);
    WritePoint(writer, bounds.max);
    writer.Write<uint32_t>(static_cast<uint32_t>(bytes.size()));
    const size_t at = writer.Data().size();
    writer.WriteBytes(bytes);
    writer.Write<uint32_t>(static_cast<uint32_t>(bytes.size()) ^ CHECK_MASK);
    return at;
}

std::optional<PackedMesh> PackedMesh::Read(BinaryReader& reader,
                                           std::shared_ptr<const ReadableFile> file,
                                           uint64_t offset) {
    if (reader.Read<uint32_t>() != MAGIC) return std::nullopt;
    PackedMesh packed;
    packed.name = reader.ReadString();
    packed.bounds.min = ReadPoint(reader);
    packed.bounds.max = ReadPoint(reader);
    const uint32_t size = reader.Read<uint32_t>();
    const size_t at = reader.Position();
    const ByteView bytes = reader.ReadBytes(size);
    // The length is stored twice, the second time masked, so a run of zeros fails here: a length
    // of 0 needs the mask itself as its check word.
    if (packed.bounds.IsEmpty() || reader.Read<uint32_t>() != (size ^ CHECK_MASK)) {
        return std::nullopt;
    }
    packed.frame = std::make_shared<Frame>();
    packed.frame->size = size;
    if (file) {
        // `at` counts from the start of the reader's bytes: if those begin at 1000 in the file and
        // the frame at 40 in them, it is kept as 1040.
        packed.KeptIn(std::move(file), offset + at);
    } else {
        packed.frame->bytes.assign(bytes.begin(), bytes.end());
    }
    return packed;
}

void PackedMesh::KeptIn(std::shared_ptr<const ReadableFile> file, uint64_t offset) const {
    frame->file = std::move(file);
    frame->offset = offset;
    // Swapping with a temporary gives the buffer's memory back, where clear() would keep its
    // capacity.
    Bytes().swap(frame->bytes);
}

void PackedMesh::Into(Mesh& mesh) const {
    mesh.name = name;
    // Captures the frame and not `this`, since the packed mesh may be gone by the first draw: the
    // one in LoadEntry is a local.
    mesh.EvictRepeatably([frame = frame](Mesh& unpacked) {
        VertexFilteredMeshInfo info;
        try {
            const auto bytes = frame->Load();
            if (!bytes) throw FormatError("its file can't be read");
            const Bytes record = DecompressFrame(*bytes, MAX_RECORD_BYTES);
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
