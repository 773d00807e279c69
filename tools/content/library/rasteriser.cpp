/*
 * Renders a mesh with a depth buffer and no perspective. `Photograph` turns and scales a copy
 * until x and y are pixels, `DrawFace` fills it in at twice the final size, and `Shrink` averages
 * the samples to smooth the edges. Drawing does not clip, so the fitting has to keep the mesh
 * inside the image. Normals are taken after the turn, which fixes the sun to the camera.
 */
#include "library/rasteriser.h"

#include <algorithm>
#include <limits>

namespace kerfu::content {
namespace {

constexpr int SAMPLES = 2;  // along each side of a pixel
constexpr float FILL = 0.94f;
constexpr Vec3 TO_SUN{-0.45f, 0.7f, -0.55f};
constexpr Vec3 SUNLIGHT{0.47f, 0.42f, 0.32f};
constexpr Vec3 SKYLIGHT{0.62f, 0.63f, 0.72f};

float Side(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// Draws a face whose x and y are pixels, with y up.
void DrawFace(Image& image, std::vector<float>& depths, const Face& face) {
    const auto& [a, b, c] = face.corners;
    const float area = Side(a.position, b.position, c.position);
    // Front faces run clockwise and have a negative area: {0, 0}, {0, 2}, {2, 0} gives -4. This
    // also drops edge-on faces, which would divide by zero below.
    if (area >= 0) return;
    const float sun = glm::dot(face.Normal(), TO_SUN);
    const glm::vec4 light(
        SKYLIGHT * (1 + 0.2f * std::min(sun, 0.0f)) + SUNLIGHT * std::max(sun, 0.0f), 1);
    const glm::ivec2 low(glm::min(a.position, glm::min(b.position, c.position)));
    const glm::ivec2 high(glm::max(a.position, glm::max(b.position, c.position)));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 p = Vec2(x, y) + 0.5f;
            // Each share is a part of the area. They add up to 1, and a negative one means that
            // the point lies outside.
            const Vec3 share =
                Vec3(Side(b.position, c.position, p), Side(c.position, a.position, p),
                     Side(a.position, b.position, p)) /
                area;
            // The camera looks along +z, so a smaller z is nearer.
            const float depth = glm::dot(share, {a.position.z, b.position.z, c.position.z});
            float& nearest = depths[y * image.width + x];
            if (std::min({share.x, share.y, share.z}) < 0 || depth >= nearest) continue;
            nearest = depth;
            image.At(x, image.height - 1 - y).rgba =
                (a.colour.rgba * share.x + b.colour.rgba * share.y + c.colour.rgba * share.z) *
                light;
        }
    }
}

Image Shrink(const Image& large) {
    Image small(large.width / SAMPLES, large.height / SAMPLES);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            glm::vec4 sum(0);
            for (int i = 0; i < SAMPLES * SAMPLES; ++i) {
                const glm::vec4 c =
                    large.At(x * SAMPLES + i % SAMPLES, y * SAMPLES + i / SAMPLES).rgba;
                // Weighting by alpha keeps empty samples from darkening the edges: one opaque red
                // sample in four gives pure red at alpha 0.25.
                sum += glm::vec4(Vec3(c) * c.a, c.a);
            }
            if (sum.a > 0) small.At(x, y).rgba = {Vec3(sum) / sum.a, sum.a / (SAMPLES * SAMPLES)};
        }
    }
    return small;
}

}  // namespace

Image Photograph(const Mesh& mesh, int size, Vec2 view) {
    Image image(size * SAMPLES, size * SAMPLES);
    Mesh seen = mesh.Copy().Rotate({0, -view.y, 0}).Rotate({-view.x, 0, 0});
    const Bounds bounds = seen.GetBounds();
    const auto pixels = static_cast<float>(image.width);
    // Scaling works about the origin, so the mesh is centred first and shifted into the image
    // last. At size 64 the longer side takes 0.94 of 128 samples, about 120.
    seen.Move(-bounds.Centre())
        .Scale(FILL * pixels / std::max(bounds.Size().x, bounds.Size().y))
        .Move({pixels / 2, pixels / 2, 0});
    std::vector<float> depths(image.pixels.size(), std::numeric_limits<float>::max());
    for (const Face& face : seen.faces) DrawFace(image, depths, face);
    return Shrink(image);
}

}  // namespace kerfu::content
