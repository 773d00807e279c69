// Commands for working on the track without playing it.

#include <chrono>
#include <cmath>

#include "core/game_manager.h"
#include "core/pool/object_pool.h"
#include "core/pool/pool_prewarm_data.h"
#include "engine/assets/resources.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "playtest/command.h"
#include "world/bake/vertex_filter.h"
#include "world/theme/skybox_renderer.h"
#include "world/world_builder.h"
#include "world/world_section.h"

namespace kerfu::playtest {
namespace {

constexpr const char* SURVEY_SCENE = "Scenes/Survey";
constexpr const char* PROP_PREWARM = "Game/PoolPrewarm/Props";
constexpr float EYE_HEIGHT = 5;
constexpr float DEFAULT_PITCH = 30;
constexpr float METRES_A_FRAME = 10;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double warmPropsMs = 0;

/// The mountain's camera, in a scene that holds nothing else.
SceneObject* Surveyor(Session& session) {
    if (SceneObject* surveyor = Scenes::Find("Surveyor")) return surveyor;
    Scenes::Load(SURVEY_SCENE);
    session.Frame();
    // As the run scene does before its first frame, so that no prop is made on the way.
    warmPropsMs = Milliseconds([] {
        for (const auto& entry : Resources::Require<PoolPrewarmData>(PROP_PREWARM)->values)
            GameManager::Warm(*WorldBuilder::instance->propsPool, entry.name, entry.instances);
    });
    SkyboxRenderer::ApplySkybox(-1, true);
    RenderSettings::Current().fog = true;
    WorldBuilder::instance->StartBuild(Scenes::Find("Surveyor"));
    session.WaitUntil([] { return RenderSettings::Current().skybox->HasCube(); }, 1);
    return Scenes::Find("Surveyor");
}

Vec3 EyeOverTrack(float z) {
    const WorldSection* section = WorldBuilder::instance->GetSectionAtWorldZ(z);
    const Vec3 start = section->startPoint->Position();
    const Vec3 end = section->endPoint->Position();
    Vec3 eye(Vec2(Lerp(start, end, InverseLerp(start.z, end.z, z))), z);
    if (const auto hit = Physics::Raycast(eye + UP * 30.0f, -UP, 60, LayerMask::Of({"Ground"}))) {
        eye = hit->point;
    }
    return eye + UP * EYE_HEIGHT;
}

/// survey Z [PITCH [YAW [METRES_A_FRAME]]]: flies a camera down the track to that z.
const Command SURVEY("survey", [](Session& session, const Arguments& arguments) {
    const auto number = [&](size_t index, float fallback) {
        return index < arguments.Count() ? arguments.Number(index) : fallback;
    };
    SceneObject* surveyor = Surveyor(session);
    surveyor->SetRotation(FromEuler({number(1, DEFAULT_PITCH), number(2, 0), 0}));
    const float goal = arguments.Number(0);
    do {
        const float step = std::max(number(3, METRES_A_FRAME), 0.01f);
        surveyor->SetPosition(EyeOverTrack(MoveTowards(surveyor->Position().z, goal, step)));
        session.Frame();
    } while (surveyor->Position().z != goal);
});

/// bench-track, as a script's first command: times the bake, then the placing of 50 km of track,
/// and counts what lives every 10 km. The copies of a pool only grow while a stretch needs more of
/// one template at once than any before it; the props in use stay level.
const Command BENCH_TRACK("bench-track", [](Session& session, const Arguments&) {
    constexpr float WARM_UP = 10000;
    constexpr float DISTANCE = 50000;
    Json result;
    result["loadMs"] = Milliseconds([] {
        Templates::LoadAll("Game/Sections");
        Templates::LoadAll("Game/Props");
    });
    result["bakeAndPoolMs"] = Milliseconds([&] { Surveyor(session); });
    result["bakedMeshes"] = VertexFilter::bakeCount;

    SceneObject* surveyor = Surveyor(session);
    WorldBuilder* builder = WorldBuilder::instance;
    builder->Pause();
    result["warmPropsMs"] = warmPropsMs;
    std::vector<double> placing;
    Json eachTenKm = Json::array();
    for (float z = 0; z < DISTANCE; z += METRES_A_FRAME) {
        surveyor->SetPosition(FORWARD * z);
        const WorldSection* last = builder->GetLastSection();
        const double time = Milliseconds([&] { builder->UpdateSections(); });
        if (builder->GetLastSection() != last) placing.push_back(time);
        session.Frame();
        if (z == WARM_UP) result["objectsAt10Km"] = SceneObject::LiveCount();
        if (std::fmod(z, WARM_UP) == 0) {
            eachTenKm.push_back({{"objects", SceneObject::LiveCount()},
                                 {"sectionCopies", WorldBuilder::sectionsPool->CopyCount()},
                                 {"propCopies", builder->propsPool->CopyCount()},
                                 // The idle copies wait under the pool's object.
                                 {"propsInUse", builder->propsPool->CopyCount() -
                                                    builder->propsPool->Object()->ChildCount()}});
        }
    }
    result["eachTenKm"] = eachTenKm;
    PoolPrewarmData grown{.poolName = builder->propsPool->Object()->Name()};
    grown.ReadPoolState();
    Json& propsGrown = result["propsGrown"] = Json::object();
    for (const auto& [name, instances] : grown.values) propsGrown[name] = instances;
    result["objectsAt50Km"] = SceneObject::LiveCount();
    std::ranges::sort(placing);
    result["placeMs"] = {{"median", placing[placing.size() / 2]},
                         {"p99", placing[placing.size() * 99 / 100]},
                         {"max", placing.back()}};
    Print(result);
});

}  // namespace
}  // namespace kerfu::playtest
