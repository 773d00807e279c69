/*
 * Merges mesh instances into one set of vertex streams, moved into a shared space and coloured in
 * two ways. BakeMesh walks the instances in order, and the helpers append each one's data to the
 * same output. For each requested stream an instance adds one entry per position, which keeps the
 * streams parallel. Normals are worked out even when they aren't stored, because filters and
 * lighting read them.
 */
#include "world/bake/vertex_filter.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kerfu {
namespace {

using Model = LightBakeParams::LightingModel;

/// A mesh that lacks normals gets zeros for them, and with that the horizon's ambient light.
std::vector<Vec3> TransformedNormals(const VertexFilter::Instance& instance) {
    std::vector<Vec3> normals = instance.mesh->normals;
    normals.resize(instance.mesh->positions.size());
    const Mat3 matrix(instance.matrix);
    for (Vec3& normal : normals) normal = Normalized(matrix * normal);
    return normals;
}

void AppendUvs(const Mesh& mesh, const BakeSource& source, std::vector<Vec2>& uvs) {
    if (mesh.uv0.size() != mesh.positions.size()) {
        uvs.resize(uvs.size() + mesh.positions.size());
        return;
    }
    const Vec2 offset = source.material->GetTextureOffset(Material::MAIN_TEXTURE);
    const Vec2 scale = source.material->GetTextureScale(Material::MAIN_TEXTURE);
    for (const Vec2& uv : mesh.uv0) uvs.push_back(source.offsetUVs ? offset + scale * uv : uv);
}

// The order matters: filters get the tinted but unlit colours, light comes after them, and
// rounding to Color32 waits until the end.
void AppendColors(const Mesh& mesh, const BakeSource& source, std::span<const Vec3> normals,
                  const VertexFilter::Treatment& treatment, std::optional<Model> model,
                  std::vector<Color32>& output) {
    const Color tint =
        source.tint ? source.material->GetColor(Material::MAIN_COLOR) : Color::White();
    std::vector<Color> colors(mesh.positions.size(), tint);
    if (mesh.colors.size() == colors.size()) {
        for (size_t i = 0; i < colors.size(); ++i) colors[i] = ToColor(mesh.colors[i]) * tint;
    }
    if (treatment.flags > 0) {
        VertexFilter::ApplyColorFilters(mesh.name, treatment.flags, colors, normals);
    }
    // The model is missing when the first treatment has no light, and then the second set stays
    // unlit too, even if its own treatment has one.
    if (model && source.light && treatment.light) {
        for (size_t i = 0; i < colors.size(); ++i) {
            colors[i] = model == Model::Gooch
                            ? treatment.light->CalcGoochLighting(colors[i], normals[i])
                            : colors[i] * treatment.light->CalcLighting(normals[i]);
        }
    }
    std::ranges::transform(colors, std::back_inserter(output), ToColor32);
}

void AppendTriangles(const VertexFilter::Instance& instance, uint32_t base,
                     std::vector<uint32_t>& output) {
    // A negative determinant means that the matrix mirrors the mesh, which reverses the winding of
    // its triangles. Swapping the last two corners restores it: with base 100, the triangle 0, 1,
    // 2 becomes 100, 102, 101.
    const bool mirrored = glm::determinant(instance.matrix) < 0;
    for (const Mesh::Indices& indices : instance.mesh->subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            output.push_back(base + indices[i]);
            output.push_back(base + indices[i + (mirrored ? 2 : 1)]);
            output.push_back(base + indices[i + (mirrored ? 1 : 2)]);
        }
    }
}

}  // namespace

std::optional<VertexFilteredMeshInfo> VertexFilter::BakeMesh(std::span<const Instance> instances,
                                                             std::span<const BakeSource> sources,
                                                             uint16_t channels,
                                                             const Treatment& first,
                                                             const Treatment& second) {
    size_t vertexCount = 0;
    for (const Instance& instance : instances) vertexCount += instance.mesh->positions.size();
    // Leaving before the counter goes up keeps refused bakes out of bakeCount.
    if (vertexCount > MAX_VERTICES) return std::nullopt;
    ++bakeCount;

    const auto model = first.light ? std::optional(first.light->lightingModel) : std::nullopt;
    VertexFilteredMeshInfo info;
    for (const Instance& instance : instances) {
        const Mesh& mesh = *instance.mesh;
        const BakeSource& source = sources[instance.source];
        // Must come before this instance's positions are added, since the count so far is the base
        // of its indices.
        AppendTriangles(instance, static_cast<uint32_t>(info.positions.size()), info.indicies);
        for (const Vec3& position : mesh.positions) {
            info.positions.push_back(MultiplyPoint(instance.matrix, position));
        }
        const std::vector<Vec3> normals = TransformedNormals(instance);
        if (channels & VertexChannels::Normals) {
            info.normals.insert(info.normals.end(), normals.begin(), normals.end());
        }
        if (channels & VertexChannels::UVs) AppendUvs(mesh, source, info.uvs);
        // Colors2 contains the Colors bit, so asking for either set fills both.
        if (channels & VertexChannels::Colors) {
            AppendColors(mesh, source, normals, first, model, info.colors);
            AppendColors(mesh, source, normals, second, model, info.colors2);
        }
    }
    return info;
}

}  // namespace kerfu
