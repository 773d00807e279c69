#include "engine/render/gl/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace kerfu::gl {
namespace {

/// Texels a side, by RenderQuality::ShadowResolution.
constexpr int SIZES[] = {128, 256, 512};
/// Metres. A map drawn tighter than this would make soft shadows hard.
constexpr float MIN_WIDTH = 12;
/// The map's rim stays empty, since it is what everything outside the map reads.
constexpr float RIM_SCALE = 1.06f;
/// Metres beyond the casters at which objects no longer look for their shadow.
constexpr float SHADOW_LENGTH = 60;
/// How many texels beyond a caster's edge its soft shadow may show.
constexpr float FILTER_TEXELS = 2;

/// A caster shows the sun the sides that it shows a camera: both only if its material has both.
/// A closed shape casts the same shadow from its near side alone, and its far side is spared.
const Material& DepthMaterial(bool twoSided) {
    static const auto MAKE = [](bool twoSided) {
        Material material("Depth");
        material.twoSided = twoSided;
        return material;
    };
    static const Material ONE_SIDED = MAKE(false);
    static const Material TWO_SIDED = MAKE(true);
    return twoSided ? TWO_SIDED : ONE_SIDED;
}

/// A caster casts a stand-in of fewer triangles that stays within a texel of it: the same shadow.
/// Collapsing edges may open a chink, which the far side then fills, so the stand-in is drawn
/// from both sides. Returns whether it made the stand-in, which takes up to a couple of
/// milliseconds; without `mayMake` a caster whose stand-in isn't made yet casts itself.
bool CastCoarsely(DrawItem& item, float texel, bool mayMake) {
    if (!item.mesh) return false;
    const Mat3 axes(item.transform);
    const float scale =
        std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    if (scale <= 0) return false;
    // A whole power of two, between half a texel and one, keeps the stand-ins few.
    const float tolerance = std::exp2(std::floor(std::log2(texel / scale)));
    const bool known = item.mesh->KnowsCoarsened(tolerance);
    if (!known && !mayMake) return false;
    if (Mesh* coarse = item.mesh->Coarsened(tolerance)) {
        item.mesh = coarse;
        item.material = &DepthMaterial(true);
    }
    return !known;
}

}  // namespace

void ShadowMap::Draw(Painter& painter, const Camera& camera, std::span<Light* const> lights,
                     PassState& state) {
    ShadowReach& reach = state.shadowReach;
    reach = {};
    const auto sun = std::ranges::find_if(lights, [](const Light* light) {
        return light->shadows && light->kind == Light::Kind::Directional;
    });
    if (sun == lights.end() || RenderQuality::Current().shadows == RenderQuality::Shadows::None) {
        return;
    }
    Mat4& toLight = reach.toLight;
    toLight = glm::translate(glm::mat4_cast(glm::inverse((*sun)->Object()->Rotation())),
                             -state.cameraPosition);
    CollectCasters(camera, reach);
    if (reach.casters.empty()) return;

    Bounds fitted;
    for (const Bounds& caster : reach.casters) fitted.Include(caster);
    const Vec3 extents = fitted.Extents();
    const Vec3 half(glm::max(Vec2(extents) * RIM_SCALE, MIN_WIDTH / 2), extents.z + 1);
    const Vec3 low = fitted.Center() - half;
    const Vec3 high = fitted.Center() + half;
    const Mat4 viewProjection =
        glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * toLight;
    // Filtering reads a little beyond a caster's edge.
    const Vec3 margin(Vec2(half) * (2 * FILTER_TEXELS / static_cast<float>(SizeWanted())), 0);
    for (Bounds& caster : reach.casters) {
        caster.min -= margin;
        caster.max += margin + Vec3(0, 0, SHADOW_LENGTH);
        reach.covered.Include(caster);
    }

    const float texel = 2 * std::min(half.x, half.y) / static_cast<float>(SizeWanted());
    // One stand-in a frame at most is made, so that a new caster costs no frame much.
    bool mayMake = true;
    for (DrawItem& item : casters.solid) mayMake &= !CastCoarsely(item, texel, mayMake);

    Prepare();
    painter.BeginPass({.viewProjection = viewProjection, .viewport = {0, 0, size, size}});
    glClear(GL_DEPTH_BUFFER_BIT);
    painter.Draw(casters.solid);
    state.shadowMatrix = ComposeMatrix(Vec3(0.5f), Quat(), Vec3(0.5f)) * viewProjection;
    state.shadowTint = (*sun)->shadowColor.Rgb();
}

void ShadowMap::CollectCasters(const Camera& camera, ShadowReach& reach) {
    const Vec3 eye = camera.Object()->Position();
    casters.Clear();
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->castShadows == Renderer::ShadowCasting::Off || renderer->hiddenByLod ||
            !camera.SeesLayer(renderer->Object()->Layer())) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.IsEmpty() || glm::distance(glm::clamp(eye, bounds.min, bounds.max), eye) >
                                    RenderQuality::Current().shadowDistance) {
            continue;
        }
        reach.casters.push_back(bounds.Transformed(reach.toLight));
        renderer->Submit(casters, camera);
    }
    for (DrawItem& item : casters.solid) item.material = &DepthMaterial(item.material->twoSided);
}

int ShadowMap::SizeWanted() {
    return SIZES[static_cast<int>(RenderQuality::Current().shadowResolution)];
}

void ShadowMap::Prepare() {
    const RenderQuality& quality = RenderQuality::Current();
    glActiveTexture(GL_TEXTURE0 + Painter::SHADOW_UNIT);
    glBindTexture(GL_TEXTURE_2D, depth);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const int wanted = SizeWanted();
    if (std::exchange(size, wanted) != wanted) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    }
    const GLint filter = quality.shadows == RenderQuality::Shadows::Soft ? GL_LINEAR : GL_NEAREST;
    SetSampling(GL_TEXTURE_2D, filter, filter, GL_CLAMP_TO_EDGE);
}

}  // namespace kerfu::gl
