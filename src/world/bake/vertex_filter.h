#pragma once

#include <optional>

#include "world/bake/bake_group.h"
#include "world/bake/light_bake_params.h"
#include "world/bake/vertex_filtered_mesh_info.h"

namespace kerfu {

class MeshRenderer;

/// Combines meshes into one, with their colours filtered for the theme and lit.
class VertexFilter {
public:
    /// Indices are stored in 16 bits.
    static constexpr size_t MAX_VERTICES = 65000;

    struct Instance {
        const Mesh* mesh = nullptr;
        /// Into the space of the combined mesh.
        Mat4 matrix{1};
        /// Which of the bake group's sources it belongs to.
        int source = 0;
    };

    /// What is done to one set of colours.
    struct Treatment {
        /// From `GetFlags`; 0 filters nothing.
        int32_t flags = 0;
        std::optional<LightBakeParams> light;
    };

    /// The state word for the filter rules.
    static int32_t GetFlags(std::span<const std::string> names);

    /// Runs the filters that the rules give for a mesh of that name. Snow needs the normals.
    static void ApplyColorFilters(std::string_view name, int32_t rulesState,
                                  std::span<Color> colors, std::span<const Vec3> normals);

    /// Nothing when there are too many vertices. The first treatment's lighting model governs both.
    static std::optional<VertexFilteredMeshInfo> BakeMesh(std::span<const Instance> instances,
                                                          std::span<const BakeSource> sources,
                                                          uint16_t channels, const Treatment& first,
                                                          const Treatment& second);

    /// Gives the renderer a filtered copy of its mesh; one copy is made for each mesh name.
    static void RebakeMesh(MeshRenderer& renderer, int32_t flags);

    /// How many meshes `BakeMesh` has made, which shows whether the cache does its job.
    static inline int bakeCount = 0;
};

}  // namespace kerfu
