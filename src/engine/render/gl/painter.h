#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/frustum.h"
#include "engine/render/draw_queue.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/uploads.h"

namespace kerfu::gl {

/// Where a pass's shadow map has casters: what lies outside their reach need not look for a
/// shadow.
struct ShadowReach {
    Mat4 toLight{1};
    /// In the light's space, from each caster to as far as its shadow may fall; none while
    /// nothing casts. A shadow falls only behind its own caster: one box around all of them would
    /// hold the empty room between them, which can be most of a small scene.
    std::vector<Bounds> casters;
    /// Around all of `casters`.
    Bounds covered;

    bool MayFallOn(const Bounds& worldBounds) const;
    /// Adds to `darkened`, in the light's space, for each caster in front of any of the box
    /// around a receiver, the part of that box behind it: the map darkens what lies behind a
    /// caster however far, so a receiver within one caster's reach is darkened by every caster in
    /// front of it.
    void Darkened(const Bounds& worldBounds, std::vector<Bounds>& darkened) const;
};

/// Whether fog hides all of a box from the eye, for a material that fog touches.
bool IsLostInFog(const Material* material, const Bounds& bounds, const Vec3& eye);

/// What all draws of one pass share: the built-in uniforms of Shaders/Common.glsl.
struct PassState {
    static constexpr int MAX_LIGHTS = 4;

    Mat4 viewProjection{1};
    /// From clip space to a direction in the world, for the sky.
    Mat4 clipToWorld{1};
    /// From a direction in the world to clip space: the inverse of `clipToWorld`.
    Mat4 worldToClip{1};
    /// x, y, width and height in pixels of the bound framebuffer.
    glm::ivec4 viewport{0};
    Vec3 cameraPosition{0};
    /// Whether what the fog hides whole may be left out: in a camera's view, not in the sun's.
    bool fogHides = false;
    bool depthTest = true;
    /// Whether the pictures of draw lists are drawn flat on the screen, at the same size from one
    /// frame to the next, as overlays are: the device may then hold each at the size it is drawn
    /// at. In a camera's view a picture may come as near as it likes.
    bool picturesFlat = false;
    std::array<Vec4, MAX_LIGHTS> lightPositions{};
    std::array<Vec3, MAX_LIGHTS> lightColors{};
    Mat4 shadowMatrix{1};
    Vec3 shadowTint{1};
    ShadowReach shadowReach;
};

/// Turns draw items into calls of the graphics device.
class Painter {
public:
    /// The shadow map stays bound to this texture unit; materials use the ones above it.
    static constexpr GLint SHADOW_UNIT = 0;

    Painter();

    void BeginPass(const PassState& state);
    /// Which batches of the draw lists Draw draws: all of them, only the chosen, or all but those.
    enum class Batches { All, Chosen, AllButChosen };
    /// Draws in the given order; neighbours that differ only in place become one instanced draw.
    /// `chosen` is sorted by address.
    void Draw(std::span<const DrawItem> items, Batches batches = Batches::All,
              std::span<const DrawBatch* const> chosen = {});
    /// Fills what nothing has been drawn on yet, but for the directions in which the sky's cube
    /// is plain, which the pass has cleared to its colour.
    void DrawSky(const Material& material);
    /// From now on, sends what has been drawn on to the device each time at least this many
    /// more triangles have been drawn; 0 leaves that to the device.
    void HandOverEvery(int triangleCount);

    int triangles = 0;
    int drawCalls = 0;

private:
    void DrawInstances(const DrawItem& item, GLsizeiptr first, GLsizei count);
    /// Of a single object, only the runs of pieces that the pass can see; of those, only the
    /// ones that a shadow may reach look for it.
    void DrawPiecesInView(const DrawItem& item, std::span<const MeshBuffers::Piece> pieces);
    void DrawRange(const MeshBuffers::Range& range, GLsizei instances);
    /// Pixels by their first column and row and the ones past their last, in the viewport.
    using PixelBox = glm::ivec4;
    /// Where on the screen a receiver within a shadow's reach may show, and where of that a
    /// shadow may darken it: none if that can't be bounded.
    struct ShadowedPixels {
        PixelBox drawn{0};
        std::optional<PixelBox> dark;

        void Include(const ShadowedPixels& other);
    };
    ShadowedPixels ShadowedOnScreen(const Bounds& worldBounds);
    /// Draws a receiver within a shadow's reach. Where the part that a shadow may darken is small
    /// beside all of it, all of it is drawn without the shadow's look-up first, then that part
    /// again with it, over the same depths.
    void DrawShadowed(const Material& material, const MeshBuffers::Range& range, GLsizei instances,
                      const ShadowedPixels& pixels);
    /// Around points in the world as the pass's camera sees them.
    struct ScreenBounds {
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high{std::numeric_limits<float>::lowest()};
        bool behindEye = false;

        void Include(const Vec3& world, const Mat4& toClip);
        /// None if a point lies at or behind the eye.
        std::optional<PixelBox> Pixels(const glm::ivec4& viewport) const;
    };
    /// The pixels that a box in the world may cover; none if part of it lies at or behind the eye.
    std::optional<PixelBox> OnScreen(const Bounds& box) const;
    void DrawBatches(const DrawItem& item, Batches batches,
                     std::span<const DrawBatch* const> chosen);
    void UploadTransforms(std::span<const DrawItem> items);
    void Clip(const std::optional<Rect>& scissor, const Mat4& transform) const;
    void UseMaterial(const Material& material, Texture* mainTexture, bool shadowed);
    /// Linked at its first use; variants whose texts are the same share one.
    const ShaderProgram& Program(const std::string& shader, unsigned features);
    void SetBuiltIns(const ShaderProgram& program, const Material& material) const;

    PassState pass;
    Frustum frustum{Mat4(1)};
    /// From the light's space, where ShadowReach keeps its boxes, to the world.
    Mat4 lightToWorld{1};
    /// What ShadowedOnScreen gathers, kept for its room.
    std::vector<Bounds> darkened;
    /// Whether a receiver with a small part that a shadow may darken is drawn twice, without the
    /// shadow's look-up and then that part with it: on software GL, where every pixel shaded costs.
    bool splitsShadowed = false;
    int handOverEvery = 0;
    int drawnSinceHandOver = 0;
    bool linkedAhead = false;
    /// By the text the device is given (ShaderProgram::Prepare), and by shader and features.
    std::map<std::string, ShaderProgram> linked;
    std::map<std::pair<std::string, unsigned>, const ShaderProgram*> programs;
    std::vector<glm::mat3x4> transformRows;
    Buffer transforms;
    VertexArray listArray;
    Buffer listVertices;
    Buffer listIndices;
    VertexArray emptyArray;

    struct BoundMaterial {
        const Material* material = nullptr;
        const Texture* mainTexture = nullptr;
        bool shadowed = false;

        bool operator==(const BoundMaterial&) const = default;
    } bound;
    const ShaderProgram* boundProgram = nullptr;
};

}  // namespace kerfu::gl
