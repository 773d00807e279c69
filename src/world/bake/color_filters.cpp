// The half of VertexFilter that recolours by the filter rules.

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "world/bake/vertex_filter.h"
#include "world/bake/vertex_filter_settings.h"
#include "world/grammar/generation_rules.h"
#include "world/grammar/sequence_producer.h"

namespace kerfu {
namespace {

constexpr std::string_view FOLDER = "Common/VertexFilters";
constexpr std::string_view NAME_SUFFIX = "Filter";
/// Snow lies where a normal's y is above this.
constexpr float SNOW_SLOPE = 0.5f;

// The filter rules and all filters of the folder, loaded together and keyed by short name:
// "Common/VertexFilters/MossFilter" is stored as "Moss".
struct Library {
    Library() : rules(GenerationRules::FromResource(std::string(FOLDER) + "/filter_rules")) {
        for (const std::string& path : Resources::List(FOLDER, ".json")) {
            std::string name = path.substr(path.rfind('/') + 1);
            if (name.ends_with(NAME_SUFFIX)) name.resize(name.size() - NAME_SUFFIX.size());
            // Two files can shorten to the same name, such as "Moss" and "MossFilter". That stops
            // the load with an error, as the rules could not tell them apart.
            if (!filters.try_emplace(name, *Resources::Require<VertexFilterSettings>(path))
                     .second) {
                throw ResourceError(path + ": a second filter called " + name);
            }
        }
    }

    std::shared_ptr<GenerationRules> rules;
    std::map<std::string, VertexFilterSettings, std::less<>> filters;
};

const Library& LoadFilters() {
    // Built on the first call and kept until the program ends, so chains may hold pointers to its
    // filters. If the constructor throws, the next call tries again.
    static const Library LIBRARY;
    return LIBRARY;
}

// The filters that the rules pick for one mesh name and state, in order. It is built once for a
// mesh and then applied to each of its colours.
struct FilterChain {
    struct Step {
        const VertexFilterSettings* filter;
        /// The steps after it still run when it matches.
        bool continues;
    };

    FilterChain(std::string_view meshName, int32_t state) {
        const Library& library = LoadFilters();
        // A mesh without a rule of its own uses the rule "Default".
        SequenceProducer producer(*library.rules,
                                  library.rules->TryGetRule(meshName) ? meshName : "Default",
                                  nullptr, state);
        bool continues = false;
        while (const std::string* symbol = producer.GetNextSymbol()) {
            // Snow is no filter but a switch for the whole chain, wherever it stands in the
            // sequence.
            if (*symbol == "Snow") {
                snow = true;
                continue;
            }
            const bool marked = symbol->starts_with('+');
            // The mark carries over a symbol that names no known filter: if "+Moss" is not found
            // and "Dust" follows, Dust gets the mark. A filter that is found uses it up.
            continues |= marked;
            const auto found = library.filters.find(std::string_view(*symbol).substr(marked));
            if (found != library.filters.end()) {
                steps.push_back({&found->second, std::exchange(continues, false)});
            }
        }
    }

    // Each filter sees the colour as the ones before it left it. If A, B and C all match and only
    // A is marked with a plus, A and B run and C does not.
    Color Apply(Color color) const {
        Vec3 hsv = color.ToHsv();
        for (const Step& step : steps) {
            if (!step.filter->Matches(hsv)) continue;
            step.filter->ApplyHSV(hsv);
            if (!step.continues) break;
        }
        return Color::FromHsv(hsv);
    }

    std::vector<Step> steps;
    bool snow = false;
};

// Averages the ground in linear space, brightens it by half and shifts it towards blue. A ground
// of 0.5 in every channel gives 0.75, 0.75 and 0.8.
Color SnowOn(Color ground) {
    const float mean =
        (GammaToLinear(ground.r) + GammaToLinear(ground.g) + GammaToLinear(ground.b)) / 3;
    const float grey = LinearToGamma(mean) * 1.5f;
    return {grey, grey, 0.8f * grey + 0.2f, 1};
}

}  // namespace

int32_t VertexFilter::GetFlags(std::span<const std::string> names) {
    return LoadFilters().rules->GetLogicState(names);
}

void VertexFilter::ApplyColorFilters(std::string_view name, int32_t rulesState,
                                     std::span<Color> colors, std::span<const Vec3> normals) {
    const FilterChain chain(name, rulesState);
    // Snow is laid only by a chain that has at least one filter.
    if (chain.steps.empty()) return;
    for (size_t i = 0; i < colors.size(); ++i) {
        colors[i] = chain.Apply(colors[i]);
        // The normals may be missing or fewer than the colours, and vertices without one get no
        // snow. For a unit normal the limit means slopes of less than 60 degrees.
        if (chain.snow && i < normals.size() && normals[i].y > SNOW_SLOPE)
            colors[i] = SnowOn(colors[i]);
    }
}

void VertexFilter::RebakeMesh(MeshRenderer& renderer, int32_t flags) {
    static std::map<std::string, std::shared_ptr<Mesh>> rebakedMeshes;
    if (!renderer.mesh) return;
    // The streams are copied below, so evicted ones have to be back first.
    renderer.mesh->Restore();
    const Mesh& source = *renderer.mesh;
    // Meshes with the same name share one copy, made at the first call. This is a reference into
    // the map, so filling it in also stores it for later calls.
    std::shared_ptr<Mesh>& copy = rebakedMeshes[source.name + "_rebake"];
    if (!copy) {
        std::vector<Color> colors(source.colors.size());
        std::ranges::transform(source.colors, colors.begin(), ToColor);
        ApplyColorFilters(source.name, flags, colors, source.normals);
        copy = std::make_shared<Mesh>();
        copy->name = source.name + "_rebake";
        copy->positions = source.positions;
        copy->normals = source.normals;
        std::ranges::transform(colors, std::back_inserter(copy->colors), ToColor32);
        copy->subMeshes = source.subMeshes;
        // Called once the streams and submeshes are all in place.
        copy->Changed();
    }
    // This comes last because `source` refers to the mesh that the renderer lets go of here.
    renderer.mesh = copy;
}

}  // namespace kerfu
