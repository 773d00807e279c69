/*
 * Encodes a model as a single binary glTF file. Every node becomes a glTF node with a mesh of its
 * own, and every submesh in it becomes a primitive. Pack spreads the faces into loose corners,
 * AddPrimitive merges equal ones into an indexed list, and AddView and AddAccessor append the
 * bytes and describe them. Parts of the file refer to each other by index, so each helper returns
 * the index of what it has just added. All bytes go into buffer 0 and all nodes into scene 0,
 * which Encode has to create first.
 */
#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <stdexcept>

#include <glm/gtc/color_space.hpp>
#include <meshoptimizer.h>
#include <tiny_gltf.h>

#include "output/formats.h"

namespace kerfu::content {
namespace {

// Has to be applied to corners and node positions alike, or the parts would drift apart: a wing
// hinged at x = -0.06 is written at 0.06.
constexpr Vec3 TO_RIGHT_HANDED{-1, 1, 1};

// The layout in the file as well as in memory. It consists of floats alone, with no padding, which
// matters because corners are merged by comparing their raw bytes.
struct PackedVertex {
    Vec3 position, normal;
    glm::vec4 colour;
    Vec2 uv;
};

std::vector<PackedVertex> Pack(const Mesh& mesh) {
    // Rounding lets the two halves of a flat quad share their corners.
    constexpr float NORMAL_STEPS = 4096;
    std::vector<PackedVertex> vertices;
    for (const Face& face : mesh.faces) {
        // Adding zero turns -0 into +0. The two are equal as numbers but differ in their bytes,
        // which would keep corners apart. All three corners get the face's normal, so the shading
        // is flat.
        const Vec3 normal = glm::round(face.Normal() * NORMAL_STEPS) / NORMAL_STEPS + 0.0f;
        for (const Vertex& corner : face.corners) {
            if (glm::any(glm::isnan(corner.position))) throw std::runtime_error("a corner is NaN");
            // glTF expects linear vertex colours, so an sRGB value of 0.5 is stored as about 0.21.
            // Alpha is left as it is.
            const glm::vec4 colour = glm::convertSRGBToLinear(corner.colour.rgba);
            vertices.push_back({corner.position, normal, colour, corner.uv});
        }
    }
    return vertices;
}

// Appends the elements to the shared buffer and returns the index of their view. There must be at
// least one, which AddNode ensures by refusing a mesh without faces. Element sizes here are
// multiples of 4, so each view starts on the 4-byte boundary that its accessors need.
template <typename Element>
int AddView(tinygltf::Model& file, const std::vector<Element>& elements, int target) {
    std::vector<unsigned char>& bytes = file.buffers[0].data;
    tinygltf::BufferView& view = file.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.byteLength = elements.size() * sizeof(Element);
    // Vertex attributes are interleaved and need the stride; glTF doesn't allow one on indices.
    view.byteStride = target == TINYGLTF_TARGET_ARRAY_BUFFER ? sizeof(Element) : 0;
    view.target = target;
    bytes.resize(view.byteOffset + view.byteLength);
    std::memcpy(&bytes[view.byteOffset], elements.data(), view.byteLength);
    return static_cast<int>(file.bufferViews.size()) - 1;
}

int AddAccessor(tinygltf::Model& file, int view, size_t offset, int type, size_t count) {
    tinygltf::Accessor& accessor = file.accessors.emplace_back();
    accessor.bufferView = view;
    accessor.byteOffset = offset;
    accessor.type = type;
    accessor.componentType = type == TINYGLTF_TYPE_SCALAR ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT
                                                          : TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.count = count;
    return static_cast<int>(file.accessors.size()) - 1;
}

std::vector<double> ToList(Vec3 v) {
    return {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)};
}

tinygltf::Primitive AddPrimitive(tinygltf::Model& file, const Mesh& mesh) {
    const std::vector<PackedVertex> loose = Pack(mesh);
    std::vector<unsigned> indices(loose.size());
    // Without an index list the library numbers the loose corners in order, so the remap table it
    // fills in is already the finished index list. It returns the number of distinct corners: a
    // flat quad in one colour goes from 6 to 4.
    std::vector<PackedVertex> vertices(meshopt_generateVertexRemap(
        indices.data(), nullptr, loose.size(), loose.data(), loose.size(), sizeof(PackedVertex)));
    for (size_t i = 0; i < loose.size(); ++i) vertices[indices[i]] = loose[i];

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.indices =
        AddAccessor(file, AddView(file, indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER), 0,
                    TINYGLTF_TYPE_SCALAR, indices.size());
    const int view = AddView(file, vertices, TINYGLTF_TARGET_ARRAY_BUFFER);
    const auto addStream = [&](const char* name, size_t offset, int type) {
        primitive.attributes[name] = AddAccessor(file, view, offset, type, vertices.size());
    };
    addStream("POSITION", offsetof(PackedVertex, position), TINYGLTF_TYPE_VEC3);
    // glTF demands bounds for positions. They go to the accessor added last, so this must come
    // before the next stream.
    file.accessors.back().minValues = ToList(mesh.GetBounds().min);
    file.accessors.back().maxValues = ToList(mesh.GetBounds().max);
    addStream("NORMAL", offsetof(PackedVertex, normal), TINYGLTF_TYPE_VEC3);
    addStream("COLOR_0", offsetof(PackedVertex, colour), TINYGLTF_TYPE_VEC4);
    // Texture coordinates that are all zero carry nothing, so the stream is left out.
    if (std::ranges::any_of(vertices, [](const auto& vertex) { return vertex.uv != Vec2(0); })) {
        addStream("TEXCOORD_0", offsetof(PackedVertex, uv), TINYGLTF_TYPE_VEC2);
    }
    return primitive;
}

void AddNode(tinygltf::Model& file, const Model::Node& source) {
    if (source.mesh.faces.empty()) throw std::runtime_error(source.name + " has no faces");
    // The map sorts by submesh number, which sets the order of the primitives. Unused numbers
    // leave no gap: submeshes 0 and 2 become primitives 0 and 1.
    std::map<int, Mesh> submeshes;
    for (const Face& face : source.mesh.faces) submeshes[face.submesh].faces.push_back(face);

    tinygltf::Mesh mesh;
    mesh.name = source.name;
    for (auto& [index, submesh] : submeshes) {
        mesh.primitives.push_back(AddPrimitive(file, submesh.Scale(TO_RIGHT_HANDED)));
    }
    // The size before the node is added is the index it is about to get. The same goes for the
    // mesh below, which is only moved into the file at the end.
    file.scenes[0].nodes.push_back(static_cast<int>(file.nodes.size()));
    tinygltf::Node& node = file.nodes.emplace_back();
    node.name = source.name;
    node.mesh = static_cast<int>(file.meshes.size());
    node.translation = ToList(source.position * TO_RIGHT_HANDED);
    file.meshes.push_back(std::move(mesh));
}

}  // namespace

EncodedFile Encode(const Model& model) {
    tinygltf::Model file;
    file.asset.generator = "kerfu-content";
    file.buffers.emplace_back();
    file.scenes.emplace_back();
    file.defaultScene = 0;
    std::set<std::string> names;
    for (const Model::Node& node : model.nodes) {
        if (!names.insert(node.name).second) throw std::runtime_error("two nodes are " + node.name);
        AddNode(file, node);
    }
    std::ostringstream stream;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, false, /*writeBinary=*/true)) {
        throw std::runtime_error("the model cannot be encoded");
    }
    return {".glb", stream.str()};
}

}  // namespace kerfu::content
