/*
 * Holds a smaller picture with its own colour and depth, and enlarges it onto a framebuffer of the
 * full size. The constructor chooses the way once: with blue-first software rendering it makes
 * both the enlarger and the strip writer, otherwise neither, so testing `inMemory` answers for
 * `strips` too. EnlargeInto then either reads the picture back and enlarges it strip by strip,
 * blending in what KeepOverOnce stored, or leaves the scaling to a filtered blit.
 */
#include "engine/render/gl/scaled_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/pictures_in_memory.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/picture_enlarger.h"
#include "engine/render/steady_overlays.h"

namespace kerfu::gl {
namespace {

// Rounds to the nearest pixel, so 101 at 0.5 gives 51, and never goes below 1, as an attachment
// without a size would leave the framebuffer incomplete.
int Scaled(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

}  // namespace

ScaledDrawing::ScaledDrawing(int width, int height, float scale)
    : width(width),
      height(height),
      scale(scale),
      smallWidth(Scaled(width, scale)),
      smallHeight(Scaled(height, scale)) {
    const bool inMemory = RasterisesInSoftwareBlueFirst();
    Bind();
    glBindTexture(GL_TEXTURE_2D, smallColor);
    MakePicture(smallWidth, smallHeight, inMemory);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, smallColor, 0);
    AttachRenderbuffer(smallDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, smallWidth,
                       smallHeight, 1);
    ClearWhole();
    if (!inMemory) return;
    this->inMemory = std::make_unique<PictureEnlarger>(smallWidth, smallHeight, width, height);
    strips.emplace(width, height);
}

// Defined here because the header only declares PictureEnlarger and OverlayPicture, and a
// unique_ptr needs the whole type to delete it.
ScaledDrawing::~ScaledDrawing() = default;

Vec2 ScaledDrawing::PixelsPerScreenPixel() const {
    // Taken from the rounded sizes, not from `scale`: a width of 101 at 0.5 gives 51 / 101, about
    // 0.505, and the two sides may differ slightly.
    return {static_cast<float>(smallWidth) / static_cast<float>(width),
            static_cast<float>(smallHeight) / static_cast<float>(height)};
}

void ScaledDrawing::KeepOverOnce(const std::function<void(glm::ivec4 viewport)>& draw) {
    // Let go before the new one is made, so that two pictures of the screen's size are never held
    // here at once.
    kept.reset();
    if (!inMemory) return;
    kept = std::make_unique<OverlayPicture>(width, height);
    strips->DrawInStrips(draw, [&](int bottom, int count, std::span<const uint8_t> rows) {
        kept->TakeRows(bottom, count, rows);
    });
}

void ScaledDrawing::DropKept() {
    kept.reset();
}

void ScaledDrawing::EnlargeInto(GLuint destination, bool withKept) {
    // Blits obey the scissor test, so one left on would keep part of the destination from being
    // written.
    glDisable(GL_SCISSOR_TEST);
    if (inMemory) {
        // The whole small picture has to be in memory before the first strip, since EnlargeRows
        // works from it.
        ReadBlueFirst(small, smallWidth, smallHeight, inMemory->Small());
        // Each strip enlarged on this thread just before its copy, which reads it from the
        // caches: less processor time than the whole picture enlarged first, in bands on the
        // helpers, and read back from memory; and no picture of the screen's size is held.
        const OverlayPicture* over = withKept ? kept.get() : nullptr;
        strips->PutUpright(destination, [&](int top, std::span<uint8_t> rows) {
            inMemory->EnlargeRows(top, rows);
            if (over) over->BlendOver(top, rows);
        });
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, small);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
        glBlitFramebuffer(0, 0, smallWidth, smallHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(0, 0, width, height);
}

}  // namespace kerfu::gl
