// Reads meshes from binary glTF. The format is right-handed, with linear colours and v running
// down; the game is none of these.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <tiny_gltf.h>

#include "engine/assets/resources.h"
#include "engine/render/mesh.h"

namespace kerfu {
namespace {

/// A typed view of an accessor's elements, checked against its buffer.
class Accessor {
public:
    // An index outside the model makes at() throw std::out_of_range, the same exception as the
    // check below, which LoadResource() turns into a ResourceError. The accessor is held by
    // reference, so the model must outlive this view.
    Accessor(const tinygltf::Model& model, int index) : accessor(model.accessors.at(index)) {
        const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
        const std::vector<uint8_t>& buffer = model.buffers.at(view.buffer).data;
        const size_t offset = view.byteOffset + accessor.byteOffset;
        stride = accessor.ByteStride(view);
        components = tinygltf::GetNumComponentsInType(accessor.type);
        const size_t size = components * tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // The order matters: the count is known to be above 0 before 1 is taken from it, and the
        // offset to lie within the buffer before it is subtracted. The last element needs its own
        // size but no full stride: three elements of 12 bytes at a stride of 16 need 2 * 16 + 12 =
        // 44 bytes, not 48. More than four components would overrun the Vec4 that Vector() fills.
        if (stride <= 0 || components > 4 || accessor.count == 0 ||
            accessor.count > buffer.size() || offset > buffer.size() ||
            (accessor.count - 1) * stride + size > buffer.size() - offset) {
            throw std::out_of_range("an accessor does not fit its buffer");
        }
        data = buffer.data() + offset;
    }

    size_t Count() const { return accessor.count; }

    /// Integers are scaled to 0..1. A missing fourth component reads as 1.
    Vec4 Vector(size_t element) const {
        Vec4 value(0, 0, 0, 1);
        for (int i = 0; i < components; ++i) {
            switch (accessor.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT: value[i] = Read<float>(element, i); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    value[i] = Read<uint8_t>(element, i) / 255.0f;
                    break;
                default: value[i] = Read<uint16_t>(element, i) / 65535.0f; break;
            }
        }
        return value;
    }

    uint32_t Index(size_t element) const {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<uint8_t>(element, 0);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<uint16_t>(element, 0);
            default: return Read<uint32_t>(element, 0);
        }
    }

private:
    // Copied byte by byte, since the file's data need not be aligned for T.
    template <class T>
    T Read(size_t element, int component) const {
        T value;
        std::memcpy(&value, data + element * stride + component * sizeof(T), sizeof(T));
        return value;
    }

    const tinygltf::Accessor& accessor;
    const uint8_t* data = nullptr;
    int stride = 0;
    int components = 0;
};

// Looks the gamma curve up instead of computing it for each vertex. A linear 0.5 becomes 4095.5,
// rounds to 4096 and reads that entry; alpha is not on the curve and is just scaled to 255.
Color32 ToDisplayColor(const Vec4& linear) {
    constexpr int STEPS = 8191;
    static const auto TABLE = [] {
        std::array<uint8_t, STEPS + 1> table{};
        for (int i = 0; i <= STEPS; ++i) {
            table[i] = ToColor32({LinearToGamma(static_cast<float>(i) / STEPS)}).r;
        }
        return table;
    }();
    const auto scaled = [](float channel, int max) {
        // Negative channels and NaN both fail the comparison and give 0, and larger ones are
        // capped at 1, so the result stays a valid place in the table.
        return channel > 0 ? static_cast<int>(std::lround(std::min(channel, 1.0f) * max)) : 0;
    };
    return {TABLE[scaled(linear.r, STEPS)], TABLE[scaled(linear.g, STEPS)],
            TABLE[scaled(linear.b, STEPS)], static_cast<uint8_t>(scaled(linear.a, 255))};
}

// Flipping x turns right-handed space into left-handed. Positions and normals both go through
// here, so they stay in agreement.
Vec3 Mirrored(const Vec4& vector) {
    return {-vector.x, vector.y, vector.z};
}

// Adds the primitive as a sub-mesh of its own, with its vertices after those already there.
// Anything malformed throws std::out_of_range, a missing "POSITION" included.
void AppendPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                     Mesh& mesh) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::out_of_range("not triangles");
    // Taken before any stream grows, since each of them is filled from this place on and the
    // indices are shifted by it.
    const size_t base = mesh.positions.size();
    const size_t count = Accessor(model, primitive.attributes.at("POSITION")).Count();
    const auto append = [&](const char* name, auto& stream, auto convert) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) {
            // A stream that an earlier primitive filled is padded to stay parallel to the
            // positions; one that nobody has used yet stays empty.
            if (!stream.empty()) stream.resize(base + count);
            return;
        }
        const Accessor values(model, found->second);
        if (values.Count() != count) throw std::out_of_range("streams of unequal length");
        // This also pads for earlier primitives that lacked the stream: after 4 vertices without
        // colours, 3 with them resize it to 7 and fill the last 3.
        stream.resize(base + count);
        for (size_t i = 0; i < count; ++i) stream[base + i] = convert(values.Vector(i));
    };
    append("POSITION", mesh.positions, Mirrored);
    append("NORMAL", mesh.normals, Mirrored);
    append("COLOR_0", mesh.colors, ToDisplayColor);
    // Turns v to run upwards: 0.25 becomes 0.75.
    append("TEXCOORD_0", mesh.uv0, [](const Vec4& uv) { return Vec2(uv.x, 1 - uv.y); });

    std::optional<Accessor> indices;
    if (primitive.indices >= 0) indices.emplace(model, primitive.indices);
    // Rounded down to whole triangles, so 10 indices give 9. Without indices, the vertices are
    // taken in order, three to a triangle.
    Mesh::Indices& triangles =
        mesh.subMeshes.emplace_back((indices ? indices->Count() : count) / 3 * 3);
    for (size_t i = 0; i < triangles.size(); ++i) {
        const size_t index = indices ? indices->Index(i) : i;
        if (index >= count) throw std::out_of_range("an index is out of range");
        triangles[i] = static_cast<uint32_t>(base + index);
    }
    // Mirroring turned the triangles inside out.
    for (size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
}

/// The meshes of a file are asked for one after another, so the last file stays parsed.
const tinygltf::Model* OpenModel(const std::string& file) {
    // Each thread keeps its own parsed file, so no lock is needed. The returned pointer stays good
    // only until the same thread opens another file.
    thread_local std::string openFile;
    thread_local tinygltf::Model model;
    if (file == openFile) return &model;
    const auto bytes = Resources::ReadBytes(file);
    if (!bytes) return nullptr;
    // Forgotten before the parsing starts, so that a failure cannot leave the old name standing
    // for a half-read model.
    openFile.clear();
    model = {};
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&model, &error, &warning, bytes->data(),
                                                   static_cast<unsigned>(bytes->size()))) {
        throw ResourceError(file + ": " + error);
    }
    openFile = file;
    return &model;
}

// Gives -1 when nothing fits: no node of that name, a node without a mesh, or no name for a file
// that does not hold exactly one mesh. Among nodes of the same name the first is taken.
int FindMesh(const tinygltf::Model& model, const std::string& node) {
    if (node.empty()) return model.meshes.size() == 1 ? 0 : -1;
    const auto found = std::ranges::find(model.nodes, node, &tinygltf::Node::name);
    return found == model.nodes.end() ? -1 : found->mesh;
}

}  // namespace

// "Models/Doll#Head" opens "Models/Doll.glb", looks for the node "Head" and names the mesh
// "Doll#Head". A file or mesh that is not found gives null, while a malformed one throws
// ResourceError.
std::shared_ptr<Mesh> Mesh::LoadResource(const std::string& path) {
    const size_t mark = path.find('#');
    const std::string file = path.substr(0, mark) + ".glb";
    const tinygltf::Model* model = OpenModel(file);
    if (!model) return nullptr;
    const int index = FindMesh(*model, mark == std::string::npos ? "" : path.substr(mark + 1));
    if (index < 0) return nullptr;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = path.substr(path.rfind('/') + 1);
    mesh->resourcePath = path;
    try {
        for (const tinygltf::Primitive& primitive : model->meshes.at(index).primitives) {
            AppendPrimitive(*model, primitive, *mesh);
        }
    } catch (const std::out_of_range& error) {
        throw ResourceError(file + ": " + mesh->name + ": " + error.what());
    }
    // Done once the triangles are in their final winding, which decides the side that the normals
    // point to.
    if (mesh->normals.empty()) mesh->RecalculateNormals();
    mesh->Changed();
    return mesh;
}

}  // namespace kerfu
