#pragma once

#include "world/bake/vertex_bake_config.h"
#include "world/bake/vertex_filter.h"

// The steps that the bakers of sections, props and scene objects share.
namespace kerfu {

class ThemeInfo;

class RuleProp;

/// A renderer to be baked, and its mesh in the space of the bake.
struct BakeInput {
    MeshRenderer* renderer;
    VertexFilter::Instance instance;
    /// Set when the renderer is a template's, read in place of the copy that this rule prop would
    /// place: it is never hidden, and the copy is placed if the bake fails to take it.
    RuleProp* standInFor = nullptr;
};

/// One list for each of the configuration's groups. Renderers of other materials are left out.
std::vector<std::vector<BakeInput>> SortIntoGroups(const VertexBakeConfig& config,
                                                   const SceneObject& space,
                                                   std::span<MeshRenderer* const> renderers);

/// What the current theme does to a bake's first colour set, and its alternate to the second.
struct ThemeTreatments {
    /// `adjust` has the last word on each theme's light, which is unset unless the theme sets it.
    explicit ThemeTreatments(const std::function<void(const ThemeInfo&, LightBakeParams&)>& adjust);

    VertexFilter::Treatment first;
    VertexFilter::Treatment second;
};

/// Nothing when there are no triangles, or too many vertices.
std::optional<VertexFilteredMeshInfo> Bake(std::span<const BakeInput> inputs,
                                           const BakeGroup& group,
                                           const VertexFilter::Treatment& first,
                                           const VertexFilter::Treatment& second, std::string name);

/// A new child of `parent` that draws a baked mesh.
MeshRenderer* SetupBakedMeshRenderer(SceneObject& parent, std::shared_ptr<Mesh> mesh,
                                     std::shared_ptr<Material> material, std::string name);
/// The same on `object` itself, for meshes baked in its own space: a scattered prop draws its
/// levels of detail so, without an object for each of them.
MeshRenderer* AttachBakedMeshRenderer(SceneObject& object, std::shared_ptr<Mesh> mesh,
                                      std::shared_ptr<Material> material);

/// The name of the template that an object was made from.
std::string BaseName(const SceneObject& object);

/// Takes an object out of its hierarchy at once, and destroys it.
void Discard(SceneObject& object);

}  // namespace kerfu
