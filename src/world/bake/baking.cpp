/*
 * Holds the steps that bakers run in turn: sort renderers into groups, work out what the themes do
 * to the colours, bake each group and attach the result. Renderers are matched to a group by
 * material, and their meshes are placed in the space of one object. Bake reports failure by
 * returning nothing, and hiding or removing the sources is left to the caller, who can therefore
 * keep them when it fails.
 */
#include "world/bake/baking.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "world/theme/theme_info.h"

namespace kerfu {

std::vector<std::vector<BakeInput>> SortIntoGroups(const VertexBakeConfig& config,
                                                   const SceneObject& space,
                                                   std::span<MeshRenderer* const> renderers) {
    // Leads from the world into the space of the bake, so the object's own place and turn cancel
    // out. With no rotation or scale, a mesh at x = 12 under an object at x = 10 is baked at x =
    // 2.
    const Mat4 toSpace = glm::inverse(space.WorldMatrix());
    // Groups that match nothing keep an empty list, because callers find a group by its index.
    std::vector<std::vector<BakeInput>> groups(config.bakeGroups.size());
    for (MeshRenderer* renderer : renderers) {
        // Null entries are allowed; callers pass them for renderers that hold no mesh of this
        // kind.
        if (!renderer || !renderer->mesh) continue;
        if (const auto index = config.GetBakeSource(renderer->SharedMaterial().get())) {
            groups[index->group].push_back(
                {renderer,
                 {renderer->mesh.get(), toSpace * renderer->Object()->WorldMatrix(),
                  index->source}});
        }
    }
    return groups;
}

ThemeTreatments::ThemeTreatments(
    const std::function<void(const ThemeInfo&, LightBakeParams&)>& adjust) {
    // The order matters: the scene's ambient comes first, then the theme's own light, and `adjust`
    // last, so that it can replace either.
    const auto treatmentOf = [&](const ThemeInfo& theme) {
        LightBakeParams light{.goochWarm = theme.goochWarmColor,
                              .goochCool = theme.goochCoolColor,
                              .lightingModel = ThemeInfo::LightingModel()};
        light.UseCurrentAmbient();
        if (theme.overrideLighting) {
            // The direction points towards the light, against the way it shines, as in
            // LightBakeParams::Set for a scene light.
            light.Set(FromEuler(theme.lightRotation) * -FORWARD,
                      theme.lightColor * theme.lightIntensity);
        }
        adjust(theme, light);
        return VertexFilter::Treatment{VertexFilter::GetFlags(theme.stateFlags), light};
    };
    const ThemeInfo& theme = ThemeInfo::Current();
    first = treatmentOf(theme);
    // Without an alternate theme the second treatment keeps its default value.
    if (theme.alternateTheme) second = treatmentOf(*theme.alternateTheme);
}

std::optional<VertexFilteredMeshInfo> Bake(std::span<const BakeInput> inputs,
                                           const BakeGroup& group,
                                           const VertexFilter::Treatment& first,
                                           const VertexFilter::Treatment& second,
                                           std::string name) {
    if (inputs.empty()) return std::nullopt;
    std::vector<VertexFilter::Instance> instances;
    for (const BakeInput& input : inputs) {
        // The streams may have been evicted after an earlier bake, as BakedPropMesh does, so they
        // are brought back before the filter reads them.
        input.renderer->mesh->Restore();
        instances.push_back(input.instance);
    }
    auto info =
        VertexFilter::BakeMesh(instances, group.sources, group.GetOutputChannels(), first, second);
    // No result and an empty one are treated alike, so callers have a single case to test.
    if (!info || info->IsEmpty()) return std::nullopt;
    info->name = std::move(name);
    return info;
}

MeshRenderer* SetupBakedMeshRenderer(SceneObject& parent, std::shared_ptr<Mesh> mesh,
                                     std::shared_ptr<Material> material, std::string name) {
    SceneObject* child = SceneObject::Create(std::move(name), &parent);
    // The child takes the parent's layer, so whatever selects objects by layer treats the baked
    // mesh like its parent.
    child->SetLayer(parent.Layer());
    return AttachBakedMeshRenderer(*child, std::move(mesh), std::move(material));
}

MeshRenderer* AttachBakedMeshRenderer(SceneObject& object, std::shared_ptr<Mesh> mesh,
                                      std::shared_ptr<Material> material) {
    auto* renderer = object.Add<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetMaterial(std::move(material));
    return renderer;
}

std::string BaseName(const SceneObject& object) {
    constexpr std::string_view COPY_SUFFIX = "(Clone)";
    const std::string& name = object.Name();
    // "Rock(Clone)" gives "Rock", and a name without the suffix is returned whole. BakedPropMesh
    // looks up its cache by this name, which is how the copies of a template find the same bake.
    return name.ends_with(COPY_SUFFIX) ? name.substr(0, name.size() - COPY_SUFFIX.size()) : name;
}

void Discard(SceneObject& object) {
    // Deactivating and detaching come before the destruction, so the object is out of the
    // hierarchy when this returns. RemoveSource relies on that when it counts the parent's
    // remaining children.
    object.SetActive(false);
    object.SetParent(nullptr, Keep::LocalPose);
    object.Destroy();
}

}  // namespace kerfu
