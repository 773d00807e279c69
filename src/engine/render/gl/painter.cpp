#include "engine/render/gl/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/time.h"
#include "engine/render/cube_texture.h"
#include "engine/render/gl/material_binding.h"
#include "engine/render/gl/pictures_in_memory.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/picture_fitting.h"
#include "engine/render/render_settings.h"

namespace kerfu::gl {
namespace {

/// Shader time wraps here, before single precision makes animation jerky.
constexpr float TIME_PERIOD = 3600;
/// The sides of the polygon around the part of the sky that is not plain: each side's middle
/// comes within 0.5 % of the circle's radius. Must match RIM_SIDES in Shaders/Custom/Skybox.glsl.
constexpr int SKY_RIM_SIDES = 32;
/// The longest gap of pieces out of view that a run of pieces in view is drawn over.
constexpr GLsizei MAX_SKIPPED_INDICES = 128 * 3;
/// A receiver is drawn twice, without the shadow's look-up and then with it where a shadow may
/// fall, only if that part covers at most this share of the pixels that it may cover.
constexpr float MOST_DARKENED_TO_SPLIT = 0.5f;

const Material& SpriteMaterial() {
    static const Material material = [] {
        Material sprite("Sprite");
        sprite.blend = Material::Blend::Alpha;
        sprite.twoSided = true;
        return sprite;
    }();
    return material;
}

bool CanShareDraw(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.subMesh == b.subMesh && a.material == b.material &&
           a.shadowed == b.shadowed && a.mirrored == b.mirrored;
}

/// Pixel boxes: the first column and row, then the ones past the last.
bool IsNone(const glm::ivec4& box) {
    return box.x >= box.z || box.y >= box.w;
}

float Area(const glm::ivec4& box) {
    return IsNone(box) ? 0 : static_cast<float>(box.z - box.x) * static_cast<float>(box.w - box.y);
}

glm::ivec4 Within(const glm::ivec4& a, const glm::ivec4& b) {
    return {glm::max(glm::ivec2(a), glm::ivec2(b)),
            glm::min(glm::ivec2(a.z, a.w), glm::ivec2(b.z, b.w))};
}

glm::ivec4 Around(const glm::ivec4& a, const glm::ivec4& b) {
    if (IsNone(a)) return b;
    if (IsNone(b)) return a;
    return {glm::min(glm::ivec2(a), glm::ivec2(b)),
            glm::max(glm::ivec2(a.z, a.w), glm::ivec2(b.z, b.w))};
}

/// Room left around boxes that are clipped against each other, so that rounding keeps what
/// only touches; metres.
constexpr float CLIP_ROOM = 1e-3f;

Vec3 Corner(const Bounds& box, int index) {
    return {index & 1 ? box.max.x : box.min.x, index & 2 ? box.max.y : box.min.y,
            index & 4 ? box.max.z : box.min.z};
}

/// Of the segment from `a` to `b`, the part within `box`, as fractions of the way.
std::optional<Vec2> ClippedTo(const Bounds& box, const Vec3& a, const Vec3& b) {
    Vec2 span(0, 1);
    const Vec3 step = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        if (step[axis] == 0) {
            if (a[axis] < box.min[axis] || a[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float low = (box.min[axis] - a[axis]) / step[axis];
        const float high = (box.max[axis] - a[axis]) / step[axis];
        span = {std::max(span.x, std::min(low, high)), std::min(span.y, std::max(low, high))};
        if (span.x > span.y) return std::nullopt;
    }
    return span;
}

/// Calls `use` with each corner, in the world, of what a box in the world and a box in the
/// light's space share: where an edge of either enters and leaves the other.
template <class Use>
void ForEachSharedCorner(const Bounds& world, const Bounds& light, const Mat4& toLight,
                         const Mat4& toWorld, Use&& use) {
    const Bounds roomyWorld{world.min - CLIP_ROOM, world.max + CLIP_ROOM};
    const Bounds roomyLight{light.min - CLIP_ROOM, light.max + CLIP_ROOM};
    for (int from = 0; from < 8; ++from) {
        for (const int axis : {1, 2, 4}) {
            if (from & axis) continue;
            const Vec3 a = Corner(world, from);
            const Vec3 b = Corner(world, from | axis);
            if (const auto span =
                    ClippedTo(roomyLight, MultiplyPoint(toLight, a), MultiplyPoint(toLight, b))) {
                use(glm::mix(a, b, span->x));
                use(glm::mix(a, b, span->y));
            }
            const Vec3 c = MultiplyPoint(toWorld, Corner(light, from));
            const Vec3 d = MultiplyPoint(toWorld, Corner(light, from | axis));
            if (const auto span = ClippedTo(roomyWorld, c, d)) {
                use(glm::mix(c, d, span->x));
                use(glm::mix(c, d, span->y));
            }
        }
    }
}

template <class T>
void Stream(GLenum target, const std::vector<T>& values) {
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(),
                 GL_STREAM_DRAW);
}

}  // namespace

Painter::Painter() : splitsShadowed(RasterisesInSoftware()) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(listArray);
    glBindBuffer(GL_ARRAY_BUFFER, listVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, listIndices);
    const auto describe = [](Attribute attribute, GLint size, GLenum type, GLsizeiptr offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(DrawVertex),
                              BufferOffset(offset));
    };
    describe(POSITION, 3, GL_FLOAT, offsetof(DrawVertex, position));
    describe(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    describe(UV0, 4, GL_FLOAT, offsetof(DrawVertex, uv0));
    describe(UV1, 4, GL_FLOAT, offsetof(DrawVertex, uv1));
}

void Painter::BeginPass(const PassState& state) {
    pass = state;
    frustum = Frustum(pass.viewProjection);
    lightToWorld = glm::inverse(pass.shadowReach.toLight);
    bound = {};
    glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.z, pass.viewport.w);
    glEnable(GL_SCISSOR_TEST);
    Clip(std::nullopt, Mat4(1));
    (pass.depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // What meshes without these streams read.
    glVertexAttrib4f(COLOR, 1, 1, 1, 1);
    glVertexAttrib3f(NORMAL, 0, 1, 0);
}

void Painter::Draw(std::span<const DrawItem> items, Batches batches,
                   std::span<const DrawBatch* const> chosen) {
    if (items.empty()) return;
    UploadTransforms(items);
    for (size_t first = 0, end = 1; first < items.size(); first = end++) {
        const DrawItem& item = items[first];
        if (item.list) {
            DrawBatches(item, batches, chosen);
            continue;
        }
        while (end < items.size() && CanShareDraw(item, items[end])) ++end;
        DrawInstances(item, static_cast<GLsizeiptr>(first), static_cast<GLsizei>(end - first));
    }
}

void Painter::DrawSky(const Material& material) {
    // The first sky drawn is the title's, whose own programs keep the compiler alive.
    if (!linkedAhead) {
        linkedAhead = true;
        for (const auto& [shader, features] : ShaderProgram::LinkedAhead()) {
            Program(shader, features);
        }
    }
    UseMaterial(material, nullptr, false);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    bound = {};
    glBindVertexArray(emptyArray);
    const ShaderProgram& program = *boundProgram;
    const CubeTexture* cube = material.Cube();
    if (!cube || cube->plainBelow <= -1) {
        glUniform2f(program.Location("uSkyRim"), -1, 0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    } else {
        // Only the cap above the plain part, as a fan from straight up; on software GL a pixel
        // that the sky draws over costs a third of one it shows, even where the ground hides it.
        // Above the horizon the polygon's sides would cut into the circle, so its corners are
        // lowered until the sides' middles lie on it.
        float height = std::asin(std::clamp(cube->plainBelow, -1.0f, 1.0f));
        if (height > 0) height = std::atan(std::tan(height) * std::cos(PI / SKY_RIM_SIDES));
        glUniform2f(program.Location("uSkyRim"), std::cos(height), std::sin(height));
        glDrawArrays(GL_TRIANGLES, 0, 3 * SKY_RIM_SIDES);
    }
    ++drawCalls;
}

void Painter::HandOverEvery(int triangleCount) {
    handOverEvery = triangleCount;
    drawnSinceHandOver = 0;
}

void Painter::UploadTransforms(std::span<const DrawItem> items) {
    transformRows.clear();
    for (const DrawItem& item : items) transformRows.emplace_back(glm::transpose(item.transform));
    glBindBuffer(GL_ARRAY_BUFFER, transforms);
    Stream(GL_ARRAY_BUFFER, transformRows);
}

bool IsLostInFog(const Material* material, const Bounds& bounds, const Vec3& eye) {
    const RenderSettings& scene = RenderSettings::Current();
    return scene.fog && material && material->fog &&
           glm::distance(glm::clamp(eye, bounds.min, bounds.max), eye) > scene.fogEnd;
}

bool ShadowReach::MayFallOn(const Bounds& worldBounds) const {
    if (covered.IsEmpty()) return false;
    const Bounds seen = worldBounds.Transformed(toLight);
    const auto overlaps = [&](const Bounds& reach) {
        return glm::all(glm::lessThan(seen.min, reach.max)) &&
               glm::all(glm::greaterThan(seen.max, reach.min));
    };
    return overlaps(covered) && std::ranges::any_of(casters, overlaps);
}

void ShadowReach::Darkened(const Bounds& worldBounds, std::vector<Bounds>& darkened) const {
    const Bounds seen = worldBounds.Transformed(toLight);
    for (const Bounds& caster : casters) {
        const Bounds behind{glm::max(seen.min, caster.min),
                            glm::min(seen.max, Vec3(Vec2(caster.max), seen.max.z))};
        if (glm::all(glm::lessThanEqual(behind.min, behind.max))) darkened.push_back(behind);
    }
}

void Painter::DrawInstances(const DrawItem& item, GLsizeiptr first, GLsizei count) {
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    const MeshBuffers& buffers = Bind(*item.mesh);
    glBindBuffer(GL_ARRAY_BUFFER, transforms);
    constexpr GLsizei ROW_SIZE = sizeof(Vec4);
    for (GLuint row = 0; row < 3; ++row) {
        glEnableVertexAttribArray(MODEL_ROW + row);
        glVertexAttribDivisor(MODEL_ROW + row, 1);
        glVertexAttribPointer(MODEL_ROW + row, 4, GL_FLOAT, GL_FALSE, 3 * ROW_SIZE,
                              BufferOffset((first * 3 + row) * ROW_SIZE));
    }
    const std::vector<MeshBuffers::Piece>& pieces = buffers.pieces[item.subMesh];
    if (count == 1 && !pieces.empty()) {
        DrawPiecesInView(item, pieces);
    } else if (count == 1 && item.shadowed) {
        DrawShadowed(*item.material, buffers.subMeshes[item.subMesh], 1,
                     ShadowedOnScreen(item.mesh->bounds.Transformed(item.transform)));
    } else {
        UseMaterial(*item.material, nullptr, item.shadowed);
        DrawRange(buffers.subMeshes[item.subMesh], count);
    }
}

void Painter::DrawPiecesInView(const DrawItem& item, std::span<const MeshBuffers::Piece> pieces) {
    std::optional<MeshBuffers::Range> run;
    bool runShadowed = false;
    ShadowedPixels runPixels;
    // Indices of the pieces out of view since the run's last piece. Out of view, triangles are
    // dropped right after their corners are placed, which on software GL costs much less than
    // the call that a gap would add, so a short gap is drawn over.
    GLsizei skipped = 0;
    const auto drawRun = [&] {
        if (!run) return;
        if (runShadowed) {
            DrawShadowed(*item.material, *run, 1, runPixels);
        } else {
            UseMaterial(*item.material, nullptr, false);
            DrawRange(*run, 1);
        }
        run.reset();
    };
    for (const MeshBuffers::Piece& piece : pieces) {
        const Bounds bounds = piece.bounds.Transformed(item.transform);
        if (!frustum.Touches(bounds)) {
            skipped += piece.range.indexCount;
            if (skipped > MAX_SKIPPED_INDICES) drawRun();
            continue;
        }
        // What fog hides is in view, and drawn it would cover the sky.
        if (pass.fogHides && IsLostInFog(item.material, bounds, pass.cameraPosition)) {
            drawRun();
            continue;
        }
        const bool shadowed = item.shadowed && pass.shadowReach.MayFallOn(bounds);
        if (run && shadowed == runShadowed) {
            run->indexCount += skipped + piece.range.indexCount;
        } else {
            drawRun();
            run = piece.range;
            runShadowed = shadowed;
            runPixels = {.dark = PixelBox(0)};
        }
        if (shadowed) runPixels.Include(ShadowedOnScreen(bounds));
        skipped = 0;
    }
    drawRun();
}

void Painter::DrawRange(const MeshBuffers::Range& range, GLsizei instances) {
    glDrawElementsInstanced(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                            BufferOffset(range.byteOffset), instances);
    const int drawn = range.indexCount / 3 * instances;
    triangles += drawn;
    ++drawCalls;
    drawnSinceHandOver += drawn;
    if (handOverEvery > 0 && drawnSinceHandOver >= handOverEvery) {
        glFlush();
        drawnSinceHandOver = 0;
    }
}

Painter::ShadowedPixels Painter::ShadowedOnScreen(const Bounds& worldBounds) {
    const PixelBox viewport(pass.viewport.x, pass.viewport.y, pass.viewport.x + pass.viewport.z,
                            pass.viewport.y + pass.viewport.w);
    ShadowedPixels pixels{.drawn = OnScreen(worldBounds).value_or(viewport), .dark = PixelBox(0)};
    darkened.clear();
    pass.shadowReach.Darkened(worldBounds, darkened);
    for (const Bounds& part : darkened) {
        ScreenBounds shared;
        ForEachSharedCorner(
            worldBounds, part, pass.shadowReach.toLight, lightToWorld,
            [&](const Vec3& corner) { shared.Include(corner, pass.viewProjection); });
        const std::optional<PixelBox> box = shared.Pixels(pass.viewport);
        if (!box) return {.drawn = pixels.drawn};
        pixels.dark = Around(*pixels.dark, Within(*box, pixels.drawn));
    }
    return pixels;
}

void Painter::ShadowedPixels::Include(const ShadowedPixels& other) {
    drawn = Around(drawn, other.drawn);
    dark = dark && other.dark ? std::optional(Around(*dark, *other.dark)) : std::nullopt;
}

void Painter::DrawShadowed(const Material& material, const MeshBuffers::Range& range,
                           GLsizei instances, const ShadowedPixels& pixels) {
    const std::optional<PixelBox>& dark = pixels.dark;
    const bool none = dark && IsNone(*dark);
    // Blending twice would show, and a large part costs more drawn twice than looked up once.
    // Elsewhere than on software GL, which meets its own depths to the bit, two programs might
    // place a corner at depths a rounding apart, and the second draw lose specks of its shadow.
    if (!none && (!splitsShadowed || material.blend != Material::Blend::Opaque || !dark ||
                  Area(*dark) > MOST_DARKENED_TO_SPLIT * Area(pixels.drawn))) {
        UseMaterial(material, nullptr, true);
        DrawRange(range, instances);
        return;
    }
    UseMaterial(material, nullptr, false);
    DrawRange(range, instances);
    if (none) return;
    UseMaterial(material, nullptr, true);
    glScissor(dark->x, dark->y, dark->z - dark->x, dark->w - dark->y);
    DrawRange(range, instances);
    Clip(std::nullopt, Mat4(1));
}

std::optional<Painter::PixelBox> Painter::OnScreen(const Bounds& box) const {
    ScreenBounds screen;
    if (!box.IsEmpty()) {
        for (int corner = 0; corner < 8; ++corner) {
            screen.Include(Corner(box, corner), pass.viewProjection);
        }
    }
    return screen.Pixels(pass.viewport);
}

void Painter::ScreenBounds::Include(const Vec3& world, const Mat4& toClip) {
    const Vec4 clip = toClip * Vec4(world, 1);
    if (clip.w <= std::numeric_limits<float>::epsilon()) behindEye = true;
    low = glm::min(low, Vec2(clip) / clip.w);
    high = glm::max(high, Vec2(clip) / clip.w);
}

std::optional<Painter::PixelBox> Painter::ScreenBounds::Pixels(const glm::ivec4& viewport) const {
    if (behindEye) return std::nullopt;
    if (low.x > high.x) return PixelBox(0);
    const Vec2 origin(viewport.x, viewport.y);
    const Vec2 size(viewport.z, viewport.w);
    // A pixel more each way, for the rounding of corners that lie on a pixel's edge.
    const glm::ivec2 from =
        glm::ivec2(glm::floor(origin + glm::clamp(low * 0.5f + 0.5f, 0.0f, 1.0f) * size)) - 1;
    const glm::ivec2 to =
        glm::ivec2(glm::ceil(origin + glm::clamp(high * 0.5f + 0.5f, 0.0f, 1.0f) * size)) + 1;
    const glm::ivec2 first(viewport.x, viewport.y);
    const glm::ivec2 last = first + glm::ivec2(viewport.z, viewport.w);
    return PixelBox(glm::clamp(from, first, last), glm::clamp(to, first, last));
}

void Painter::DrawBatches(const DrawItem& item, Batches batches,
                          std::span<const DrawBatch* const> chosen) {
    glBindVertexArray(listArray);
    glBindBuffer(GL_ARRAY_BUFFER, listVertices);
    Stream(GL_ARRAY_BUFFER, item.list->vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, item.list->indices);
    const Mat4 rows = glm::transpose(item.transform);
    for (int row = 0; row < 3; ++row) glVertexAttrib4fv(MODEL_ROW + row, &rows[row].x);
    glFrontFace(GL_CW);
    const Vec2 halfViewport = Vec2(pass.viewport.z, pass.viewport.w) / 2.0f;
    // Only for pictures that may be held at the size they are drawn at.
    std::optional<Mat4> toPixels;
    for (const DrawBatch& batch : item.list->batches) {
        if (batch.indexCount == 0) continue;
        if (batches != Batches::All &&
            std::ranges::binary_search(chosen, &batch) != (batches == Batches::Chosen)) {
            continue;
        }
        const Material& material = batch.material ? *batch.material : SpriteMaterial();
        Clip(batch.scissor, item.transform);
        const auto draw = [&](uint32_t first, uint32_t end, Texture* texture) {
            if (first == end) return;
            if (texture && pass.picturesFlat && MayBeHeldAtDrawnSize(*texture)) {
                const auto indices = std::span(item.list->indices).subspan(first, end - first);
                if (!toPixels) {
                    toPixels = glm::scale(Mat4(1), Vec3(halfViewport, 1)) * pass.viewProjection *
                               item.transform;
                }
                // Bound again, should it be held larger.
                if (NoteDrawnSize(*texture,
                                  fitting::DrawnSize(item.list->vertices, indices, *toPixels))) {
                    bound = {};
                }
            }
            UseMaterial(material, texture, false);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                           BufferOffset(first * GLsizeiptr{sizeof(uint32_t)}));
            triangles += static_cast<int>((end - first) / 3);
            ++drawCalls;
        };
        batch.ForEachRun(draw);
    }
    Clip(std::nullopt, item.transform);
}

void Painter::Clip(const std::optional<Rect>& scissor, const Mat4& transform) const {
    const Vec2 origin(pass.viewport.x, pass.viewport.y);
    const Vec2 size(pass.viewport.z, pass.viewport.w);
    Vec2 low(0);
    Vec2 high(1);
    if (scissor) {
        std::swap(low, high);
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Vec2 point = scissor->Min() + corner * scissor->Size();
            const Vec4 clip = pass.viewProjection * transform * Vec4(point, 0, 1);
            const float w = std::max(clip.w, std::numeric_limits<float>::epsilon());
            const Vec2 inView = glm::clamp(Vec2(clip) / w * 0.5f + 0.5f, 0.0f, 1.0f);
            low = glm::min(low, inView);
            high = glm::max(high, inView);
        }
    }
    const glm::ivec2 from(glm::round(origin + low * size));
    const glm::ivec2 to(glm::round(origin + high * size));
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

void Painter::UseMaterial(const Material& material, Texture* mainTexture, bool shadowed) {
    const BoundMaterial wanted{&material, mainTexture, shadowed};
    if (bound == wanted) return;
    bound = wanted;
    const auto slot = material.textures.find(Material::MAIN_TEXTURE);
    const bool textured = mainTexture || (slot != material.textures.end() && slot->second.texture);
    const unsigned features =
        (shadowed ? ShaderProgram::SHADOWS : 0u) | (textured ? ShaderProgram::TEXTURED : 0u);
    const ShaderProgram& program = Program(material.shader, features);
    boundProgram = &program;
    program.Use();
    SetBuiltIns(program, material);
    SetProperties(program, material, mainTexture, SHADOW_UNIT + 1, pass.picturesFlat);
    SetBlendingAndCulling(material);
}

const ShaderProgram& Painter::Program(const std::string& shader, unsigned features) {
    const std::pair<std::string, unsigned> key{shader, features};
    if (const auto found = programs.find(key); found != programs.end()) return *found->second;
    auto [text, tested] = ShaderProgram::Prepare(shader, features);
    const ShaderProgram& program =
        linked.try_emplace(std::move(text), shader, tested).first->second;
    programs.emplace(key, &program);
    return program;
}

void Painter::SetBuiltIns(const ShaderProgram& program, const Material& material) const {
    const RenderSettings& scene = RenderSettings::Current();
    const auto at = [&](std::string_view name) { return program.Location(name); };
    glUniformMatrix4fv(at("uViewProjection"), 1, GL_FALSE, &pass.viewProjection[0].x);
    glUniformMatrix4fv(at("uClipToWorld"), 1, GL_FALSE, &pass.clipToWorld[0].x);
    glUniformMatrix4fv(at("uWorldToClip"), 1, GL_FALSE, &pass.worldToClip[0].x);
    glUniform3fv(at("uCameraPosition"), 1, &pass.cameraPosition.x);
    glUniform1f(at("uTime"), std::fmod(Time::Now(), TIME_PERIOD));

    const bool fogged = scene.fog && material.fog && scene.fogEnd > scene.fogStart;
    glUniform2f(at("uFogRange"), scene.fogStart, fogged ? 1 / (scene.fogEnd - scene.fogStart) : 0);
    // Added light fades to nothing in the distance, not to the colour of the air.
    const Vec3 fog = material.blend == Material::Blend::Additive ? Vec3(0) : scene.fogColor.Rgb();
    glUniform3fv(at("uFogColor"), 1, &fog.x);

    const Vec3 ambient[] = {scene.ambientSkyColor.Rgb(), scene.ambientEquatorColor.Rgb(),
                            scene.ambientGroundColor.Rgb()};
    glUniform3fv(at("uAmbient"), 3, &ambient[0].x);
    glUniform4fv(at("uLightPosition"), PassState::MAX_LIGHTS, &pass.lightPositions[0].x);
    glUniform3fv(at("uLightColor"), PassState::MAX_LIGHTS, &pass.lightColors[0].x);

    glUniformMatrix4fv(at("uShadowMatrix"), 1, GL_FALSE, &pass.shadowMatrix[0].x);
    glUniform3fv(at("uShadowTint"), 1, &pass.shadowTint.x);
    glUniform1i(at("uShadowMap"), SHADOW_UNIT);
}

}  // namespace kerfu::gl
