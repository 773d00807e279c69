#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/math/vector.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/pictures_in_memory.h"

namespace kerfu {
class OverlayPicture;
class PictureEnlarger;
}  // namespace kerfu

namespace kerfu::gl {

/// A picture drawn at a fraction of the screen's size and brought up to it on the way there, so
/// that a device that pays for each pixel fills fewer. A device that rasterises on the processor
/// pays for every pixel of a filtered copy too, so there the picture is read back and enlarged in
/// memory.
class ScaledDrawing {
public:
    /// For a screen of this size; the picture is `scale` of it on each side.
    ScaledDrawing(int width, int height, float scale);
    ~ScaledDrawing();
    ScaledDrawing(const ScaledDrawing&) = delete;
    ScaledDrawing& operator=(const ScaledDrawing&) = delete;

    /// Where the picture is drawn.
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, small); }
    /// How many of the picture's pixels make one of the screen's, across and up.
    Vec2 PixelsPerScreenPixel() const;
    /// Puts the picture, enlarged, over all of a framebuffer of the screen's size (0 is the
    /// screen) and binds that.
    /// With `withKept`, what KeepOverOnce kept blended over it on the way.
    void EnlargeInto(GLuint destination, bool withKept = false);

    /// Where the picture is enlarged in memory, draws what `draw` draws over a clear screen (in
    /// the viewport that it is given) and keeps it there, in place of what was kept before; on
    /// other devices it keeps nothing.
    void KeepOverOnce(const std::function<void(glm::ivec4 viewport)>& draw);
    /// Lets what was kept go.
    void DropKept();
    /// Whether something is kept.
    bool Keeps() const { return kept != nullptr; }
    /// Whether the picture is enlarged in memory.
    bool InMemory() const { return inMemory != nullptr; }

    /// The screen's size.
    const int width;
    const int height;
    const float scale;
    /// The picture's.
    const int smallWidth;
    const int smallHeight;

private:
    FramebufferObject small;
    TextureObject smallColor;
    Renderbuffer smallDepth;
    /// On a device that rasterises on the processor, the picture enlarged in memory and the
    /// strips that it goes to the screen through.
    std::unique_ptr<PictureEnlarger> inMemory;
    std::optional<StripWriter> strips;
    std::unique_ptr<OverlayPicture> kept;
};

}  // namespace kerfu::gl
