#include "engine/render/graphics.h"

#include <algorithm>
#include <map>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/render/gl/camera_pass.h"
#include "engine/render/gl/edge_smoothing.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/scaled_drawing.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_target.h"
#include "engine/render/steady_overlays.h"
#include "engine/window/screen.h"
#include "engine/window/window.h"

namespace kerfu {
namespace {

/// An overlay may be tilted out of the screen's plane by this many pixels.
constexpr float OVERLAY_DEPTH = 10000;

/// Where the scene is enlarged in memory, those of the overlays' triangles that stay the same from
/// frame to frame (the interface's frames, buttons and pills, about the numbers and pictures that
/// change), and that nothing drawn before them and changing covers, are drawn once into a picture
/// kept in memory and blended over the enlarged scene on its way to the screen; only the rest are
/// drawn each frame, over it. On software GL an interface's cost is its pixels, layer over layer,
/// where a kept pixel is blended once, on the processor.
struct SteadyOverlays {
    /// Frames that triangles must stay the same before they are kept.
    static constexpr int WAIT = 4;
    /// Frames between looks at whether more would be kept than are.
    static constexpr int GROW = 60;

    OverlayHistory history;
    /// Which of the triangles the kept picture holds; none if empty.
    std::vector<uint8_t> kept;
    /// Which stayed the same in every frame counted since the last look.
    std::vector<uint8_t> steady;
    int frames = 0;
};

struct Device {
    gl::Painter painter;
    gl::CameraPass cameraPass{painter};
    std::optional<gl::Framebuffer> multisampled;
    std::optional<gl::EdgeSmoothing> edgeSmoothing;
    std::optional<gl::ScaledDrawing> scaledDrawing;
    SteadyOverlays steadyOverlays;
    /// Sample counts asked for, and whether the device gives exactly that many.
    std::map<int, bool> offersSamples;
};

Device* device = nullptr;

bool AcquireDevice() {
    if (!device && Window::AcquireContext()) {
        gl::contextAlive = true;
        device = new Device;
    }
    return device != nullptr;
}

bool OffersSamples(int samples) {
    auto found = device->offersSamples.find(samples);
    if (found == device->offersSamples.end()) {
        found = device->offersSamples.emplace(samples, gl::OffersSamples(samples)).first;
    }
    return found->second;
}

/// Overlays' units are the screen's pixels, whatever the viewport they are drawn into.
gl::PassState OverlayPass(glm::ivec4 viewport) {
    const Vec2 size(Screen::Width(), Screen::Height());
    return {.viewProjection =
                glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -OVERLAY_DEPTH, OVERLAY_DEPTH),
            .viewport = viewport,
            .depthTest = false,
            .picturesFlat = true};
}

template <class Surface>
bool FitsScreen(const std::optional<Surface>& surface) {
    return surface && surface->width == Screen::Width() && surface->height == Screen::Height();
}

/// The screen's box of what a batch of an overlay's list covers, whatever it is clipped to.
Rect ScreenBox(const DrawItem& item, const DrawBatch& batch) {
    const DrawList& list = *item.list;
    Bounds box;
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        box.Include(Vec3(item.transform * Vec4(list.vertices[list.indices[i]].position, 1)));
    }
    return Rect::FromCorners(box.min, box.max);
}

/// The overlays' soft batches that may go before all the rest, sorted by address: those that
/// nothing drawn before them covers, but other batches that go first. Within a list, its maker
/// has kept them off the sharp batches before them already.
std::vector<const DrawBatch*> BatchesToDrawFirst(const DrawQueue& overlays) {
    std::vector<const DrawBatch*> first;
    std::vector<Rect> later;
    for (const DrawItem& item : overlays.seeThrough) {
        std::vector<Rect> sharp;
        for (const DrawBatch& batch : item.list->batches) {
            if (batch.indexCount == 0) continue;
            const Rect box = ScreenBox(item, batch);
            if (!batch.soft) {
                sharp.push_back(box);
            } else if (std::ranges::none_of(later,
                                            [&](const Rect& b) { return b.Overlaps(box); })) {
                first.push_back(&batch);
            } else {
                // Left for later, so the soft ones after it in its own list must wait as well.
                later.push_back(box);
            }
        }
        later.insert(later.end(), sharp.begin(), sharp.end());
    }
    std::ranges::sort(first);
    return first;
}

/// Where the cameras that draw on the screen draw while edges are smoothed or the scene is drawn
/// small, and how their picture then reaches the screen; the screen itself, untouched, where
/// neither is.
class ScreenSurface {
public:
    /// Without cameras there is nothing to smooth, and the surfaces are kept for the next frame.
    ScreenSurface(bool withCameras, const DrawQueue& overlays) : overlays(overlays) {
        if (!withCameras) return;
        const RenderQuality& quality = RenderQuality::Current();
        const int samples = quality.antiAliasing;
        const bool smooth = samples > 1;
        // Smoothing a picture that is then enlarged would only soften it more.
        const bool scale = !smooth && quality.sceneScale < 1;
        const bool multisample = smooth && OffersSamples(samples);
        const bool blendEdges = smooth && !multisample;
        auto& multisampled = device->multisampled;
        if (!multisample || !FitsScreen(multisampled) || multisampled->samples != samples) {
            multisampled.reset();
        }
        if (multisample && !multisampled) {
            // Resolving needs the screen's own format.
            GLint alphaBits = 0;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
            multisampled.emplace(Screen::Width(), Screen::Height(), samples, alphaBits > 0);
        }
        auto& edgeSmoothing = device->edgeSmoothing;
        if (!blendEdges || !FitsScreen(edgeSmoothing)) edgeSmoothing.reset();
        if (blendEdges && !edgeSmoothing) {
            edgeSmoothing.emplace(Screen::Width(), Screen::Height());
        }
        auto& scaledDrawing = device->scaledDrawing;
        if (!scale || !FitsScreen(scaledDrawing) || scaledDrawing->scale != quality.sceneScale) {
            scaledDrawing.reset();
        }
        if (scale && !scaledDrawing) {
            scaledDrawing.emplace(Screen::Width(), Screen::Height(), quality.sceneScale);
        }
        pending = smooth || scale;
    }

    /// Binds where the cameras draw now, and gives how many of its pixels make one of a camera's.
    Vec2 Bind() const {
        if (!pending) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        } else if (device->multisampled) {
            device->multisampled->Bind();
        } else if (device->edgeSmoothing) {
            device->edgeSmoothing->Bind();
        } else {
            device->scaledDrawing->Bind();
            return device->scaledDrawing->PixelsPerScreenPixel();
        }
        return Vec2(1);
    }

    /// Brings the smoothed picture to the screen, once; what is drawn after goes straight there.
    /// Where the picture is enlarged, and the overlays are the next to be drawn, those of their
    /// soft batches that may go first are drawn into it before.
    void Finish(bool overlaysNext) {
        if (!std::exchange(pending, false)) return;
        if (device->multisampled) {
            device->multisampled->ResolveInto(0);
        } else if (device->edgeSmoothing) {
            device->edgeSmoothing->SmoothInto(0);
        } else {
            if (overlaysNext) {
                DrawOverlaysFirst();
                split = KeepSteadyOverlays();
            }
            device->scaledDrawing->EnlargeInto(0, split != nullptr);
        }
    }

    /// The overlays' batches that are drawn already.
    std::vector<const DrawBatch*> TakeOverlaysDrawn() { return std::move(overlaysDrawn); }
    /// Where some of the overlays are kept, the overlays split into those and the rest.
    std::unique_ptr<SplitOverlays> TakeSplit() { return std::move(split); }

private:
    void DrawOverlaysFirst() {
        overlaysDrawn = BatchesToDrawFirst(overlays);
        if (overlaysDrawn.empty()) return;
        const gl::ScaledDrawing& scaled = *device->scaledDrawing;
        scaled.Bind();
        gl::Painter& painter = device->painter;
        painter.BeginPass(OverlayPass(glm::ivec4(0, 0, scaled.smallWidth, scaled.smallHeight)));
        painter.Draw(overlays.seeThrough, gl::Painter::Batches::Chosen, overlaysDrawn);
    }

    /// Where the picture is enlarged in memory, keeps the overlays' steady triangles (see
    /// SteadyOverlays), drawing them again when they have changed, and gives the overlays split
    /// into those kept and the rest; null where none are kept.
    std::unique_ptr<SplitOverlays> KeepSteadyOverlays() {
        gl::ScaledDrawing& scaled = *device->scaledDrawing;
        if (!scaled.InMemory()) return nullptr;
        SteadyOverlays& steady = device->steadyOverlays;
        const std::span<const uint8_t> same = steady.history.Take(overlays, overlaysDrawn);
        const std::span<const Rect> boxes = steady.history.Boxes();
        const Vec2 screen(Screen::Width(), Screen::Height());
        std::vector<uint8_t>& kept = steady.kept;
        // Triangles added or taken away at the end leave those before them where they were.
        const auto fit = [&](std::vector<uint8_t>& marks) {
            if (marks.size() > same.size() &&
                std::ranges::any_of(marks.begin() + same.size(), marks.end(),
                                    [](uint8_t mark) { return mark != 0; })) {
                return false;
            }
            marks.resize(same.size(), 0);
            return true;
        };
        bool holds = scaled.Keeps() && fit(kept);
        if (holds) {
            std::vector<uint8_t> still(kept.size());
            for (size_t i = 0; i < kept.size(); ++i) still[i] = kept[i] && same[i];
            holds = ChooseFirst(still, boxes, screen) == kept;
        }
        if (!holds) {
            scaled.DropKept();
            kept.clear();
        }
        if (steady.steady.empty() || !fit(steady.steady)) {
            steady.steady.assign(same.begin(), same.end());
            steady.frames = 0;
        } else {
            for (size_t i = 0; i < same.size(); ++i) steady.steady[i] &= same[i];
        }
        bool draw = false;
        if (++steady.frames >= (holds ? SteadyOverlays::GROW : SteadyOverlays::WAIT)) {
            std::vector<uint8_t> chosen = ChooseFirst(steady.steady, boxes, screen);
            const auto count = std::ranges::count(chosen, 1);
            const auto keptCount = std::ranges::count(kept, 1);
            if (count > 0 && (!holds || count > keptCount + keptCount / 8 + 8)) {
                kept = std::move(chosen);
                draw = true;
            }
            steady.steady.clear();
        }
        if (kept.empty()) return nullptr;
        auto split = std::make_unique<SplitOverlays>(overlays, overlaysDrawn, kept);
        if (draw) {
            gl::Painter& painter = device->painter;
            scaled.KeepOverOnce([&](glm::ivec4 viewport) {
                painter.BeginPass(OverlayPass(viewport));
                painter.Draw(split->first.seeThrough);
            });
        }
        return split;
    }

    const DrawQueue& overlays;
    bool pending = false;
    std::vector<const DrawBatch*> overlaysDrawn;
    std::unique_ptr<SplitOverlays> split;
};

/// What of the overlays is drawn already.
struct OverlaysDrawn {
    std::vector<const DrawBatch*> batches;
    /// Where some of the rest are kept and drawn already, the overlays split into those and the
    /// rest.
    std::unique_ptr<SplitOverlays> split;
};

OverlaysDrawn DrawScreenCameras(std::span<Camera* const> cameras, const DrawQueue& overlays) {
    ScreenSurface surface(!cameras.empty(), overlays);
    const auto& scaled = device->scaledDrawing;
    device->cameraPass.finishShadowMapFirst = scaled && scaled->InMemory();
    if (cameras.empty() || cameras[0]->clear == Camera::Clear::Depth ||
        cameras[0]->viewport != Rect{0, 0, 1, 1}) {
        surface.Bind();
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) {
        device->cameraPass.Draw(*camera, [&](const DrawQueue& queue) {
            // An interface over the picture, like the overlays, goes on after the edges are
            // smoothed, or the picture enlarged: its own edges are soft already, and smoothing
            // would only cost it time; drawn small and enlarged, its letters would blur.
            // The overlays then go over that interface, all of them.
            if (camera != cameras[0] && queue.HoldsOnlyLists()) surface.Finish(false);
            return surface.Bind();
        });
    }
    surface.Finish(true);
    device->cameraPass.finishShadowMapFirst = false;
    return {surface.TakeOverlaysDrawn(), surface.TakeSplit()};
}

DrawQueue CollectOverlays() {
    DrawQueue queue;
    for (DrawSource* source : DrawSource::All()) {
        const auto overlay = source->SubmitOverlay();
        if (overlay) queue.AddList(*overlay->list, overlay->transform, overlay->order);
    }
    queue.Sort();
    return queue;
}

void DrawOverlays(const DrawQueue& overlays, const OverlaysDrawn& drawnAlready) {
    gl::Painter& painter = device->painter;
    painter.BeginPass(OverlayPass({0, 0, Screen::Width(), Screen::Height()}));
    if (drawnAlready.split) {
        painter.Draw(drawnAlready.split->rest.seeThrough);
    } else {
        painter.Draw(overlays.seeThrough, gl::Painter::Batches::AllButChosen, drawnAlready.batches);
    }
}

}  // namespace

void Graphics::Close() {
    delete std::exchange(device, nullptr);
    gl::contextAlive = false;
}

bool Graphics::DrawFrame() {
    if (!AcquireDevice()) return false;
    device->painter.triangles = 0;
    device->painter.drawCalls = 0;
    std::vector<Camera*> cameras = Camera::All();
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    for (Camera* camera : cameras) DrawToTarget(*camera);
    std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
    // Collected first, so that where the scene is drawn small their soft batches can go with it.
    const DrawQueue overlays = CollectOverlays();
    DrawOverlays(overlays, DrawScreenCameras(cameras, overlays));
    gl::LetUnseenPicturesGo();
    gl::ShaderProgram::LetIdleCompilerGo();
    return true;
}

void Graphics::LetGoOnceUnseen(Texture& picture) {
    gl::LetGoOnceUnseen(picture);
}

void Graphics::DrawToTarget(Camera& camera) {
    if (!camera.target || !AcquireDevice()) return;
    device->cameraPass.Draw(camera, [&](const DrawQueue&) {
        gl::Framebuffer::Of(*camera.target).Bind();
        return Vec2(1);
    });
}

std::shared_ptr<Texture> Graphics::ReadScreen() {
    if (!device) return nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    auto picture = gl::ReadBoundFramebuffer(Screen::Width(), Screen::Height());
    for (size_t i = 3; i < picture->pixels.size(); i += 4) picture->pixels[i] = 255;
    return picture;
}

void Graphics::Finish() {
    if (device) glFinish();
}

Graphics::Stats Graphics::LastStats() {
    return device ? Stats{device->painter.triangles, device->painter.drawCalls} : Stats{};
}

std::shared_ptr<Texture> RenderTarget::ReadPixels() {
    return device ? gl::Framebuffer::Of(*this).Read() : std::make_shared<Texture>(width, height);
}

}  // namespace kerfu
