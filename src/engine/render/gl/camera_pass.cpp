#include "engine/render/gl/camera_pass.h"

#include "engine/base/time.h"
#include "engine/math/frustum.h"
#include "engine/render/camera.h"
#include "engine/render/cube_texture.h"
#include "engine/render/draw_source.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"

namespace kerfu::gl {
namespace {

/// Software GL works out each triangle's corners and sorts it into the screen's tiles on the
/// thread that draws it, and its drawing threads fill the tiles only once what was drawn is sent
/// on. Sending the solid things on in parts of this many triangles lets them fill tiles while
/// this thread goes on with the rest: at Low, a frame of a run took a quarter less, at Ultra a
/// sixth. Parts of 600 or 2,500 triangles were slower. That was with the scene at the screen's
/// size: drawn small, a part covers so few tiles that waking every drawing thread for each part
/// and starting the next one costs more processor time than the overlap is worth, so a scene
/// drawn small is sent on whole.
constexpr int HAND_OVER_TRIANGLES = 1000;

std::vector<Light*> LightsFor(const Camera& camera) {
    std::vector<Light*> lights = Light::All();
    std::erase_if(lights, [&](Light* light) { return !(light->layers.bits & camera.layers.bits); });
    std::ranges::stable_sort(lights, {}, [&](const Light* light) {
        if (light->kind == Light::Kind::Directional) return -light->intensity;
        return glm::distance(light->Object()->Position(), camera.Object()->Position()) /
               light->range;
    });
    if (lights.size() > PassState::MAX_LIGHTS) lights.resize(PassState::MAX_LIGHTS);
    return lights;
}

PassState StateFor(const Camera& camera, std::span<Light* const> lights) {
    const Rect pixels = camera.PixelRect();
    const Mat4 view = camera.ViewMatrix();
    const Mat4 projection = camera.ProjectionMatrix();
    const Mat4 worldToClip = projection * Mat4(Mat3(view));
    PassState state{.viewProjection = projection * view,
                    .clipToWorld = glm::inverse(worldToClip),
                    .worldToClip = worldToClip,
                    .viewport = {pixels.x, pixels.y, pixels.width, pixels.height},
                    .cameraPosition = camera.Object()->Position(),
                    .fogHides = true};
    for (size_t i = 0; i < lights.size(); ++i) {
        const Light& light = *lights[i];
        state.lightPositions[i] = light.kind == Light::Kind::Directional
                                      ? Vec4(-light.Object()->Forward(), 0)
                                      : Vec4(light.Object()->Position(), 1 / light.range);
        state.lightColors[i] = light.color.Rgb() * light.intensity;
    }
    return state;
}

}  // namespace

void CameraPass::Draw(const Camera& camera,
                      const std::function<Vec2(const DrawQueue&)>& bindSurface) {
    if (camera.PixelRect().width < 1 || camera.PixelRect().height < 1) return;
    for (LodGroup* group : LodGroup::All()) group->ChooseLevel(camera);
    const std::vector<Light*> lights = LightsFor(camera);
    PassState state = StateFor(camera, lights);
    shadowMap.Draw(painter, camera, lights, state);
    if (finishShadowMapFirst && !state.shadowReach.casters.empty()) glFinish();
    Collect(camera, state);

    const Vec2 scale = bindSurface(queue);
    if (scale != Vec2(1)) {
        const Vec2 from = glm::round(Vec2(state.viewport.x, state.viewport.y) * scale);
        const Vec2 to = glm::round(
            Vec2(state.viewport.x + state.viewport.z, state.viewport.y + state.viewport.w) * scale);
        state.viewport = glm::ivec4(from, to - from);
    }
    painter.BeginPass(state);
    const Material* sky = RenderSettings::Current().skybox.get();
    if (camera.clear != Camera::Clear::Sky || (sky && !sky->HasCube())) sky = nullptr;
    const CubeTexture* skyCube = sky ? sky->Cube() : nullptr;
    const bool plainSky = skyCube && skyCube->plainBelow > -1;
    const Color background = plainSky ? ToColor(skyCube->plainColor) : camera.backgroundColor;
    glClearColor(background.r, background.g, background.b, background.a);
    // The sky fills every pixel that nothing else covers, so clearing the colour under it would be
    // wasted: about a millisecond of a frame with smoothed edges on software GL. Where its lower
    // part is one colour, though, a clear to it is far cheaper than drawing the sky there.
    const bool keepColor = camera.clear == Camera::Clear::Depth || (sky && !plainSky);
    glClear(GL_DEPTH_BUFFER_BIT | (keepColor ? 0 : GL_COLOR_BUFFER_BIT));
    // Only the solid things: sending the see-through things and the interface on in parts too
    // was no faster, as the first of them with a flat picture waits for what was sent on before.
    painter.HandOverEvery(scale == Vec2(1) ? HAND_OVER_TRIANGLES : 0);
    painter.Draw(queue.solid);
    painter.HandOverEvery(0);
    if (sky) painter.DrawSky(*sky);
    painter.Draw(queue.seeThrough);
}

void CameraPass::Collect(const Camera& camera, const PassState& state) {
    const Frustum frustum(state.viewProjection);
    const Vec3 eye = camera.Object()->Position();
    queue.Clear();
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->hiddenByLod || !camera.SeesLayer(renderer->Object()->Layer()) ||
            renderer->castShadows == Renderer::ShadowCasting::ShadowsOnly) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.IsEmpty() || !frustum.Touches(bounds) ||
            IsLostInFog(renderer->SharedMaterial().get(), bounds, eye)) {
            continue;
        }
        renderer->lastSeenFrame = Time::FrameCount();
        queue.distance = glm::distance(bounds.Center(), eye);
        queue.shadowed = renderer->receiveShadows &&
                         renderer->castShadows == Renderer::ShadowCasting::Off &&
                         state.shadowReach.MayFallOn(bounds);
        renderer->Submit(queue, camera);
    }
    for (DrawSource* source : DrawSource::All()) {
        const auto submission = source->SubmitToCamera(camera);
        if (!submission) continue;
        queue.distance = glm::distance(Vec3(submission->transform[3]), eye);
        queue.AddList(*submission->list, submission->transform, submission->order);
    }
    queue.Sort();
}

}  // namespace kerfu::gl
