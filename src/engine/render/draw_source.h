#pragma once

#include <span>

#include "engine/math/vector.h"
#include "engine/render/draw_list.h"

namespace kerfu {

class Camera;

/// Something that supplies draw lists, such as a canvas. It is asked each time a picture is drawn,
/// for as long as it exists, and never when there is no graphics device.
class DrawSource {
public:
    struct Submission {
        const DrawList* list = nullptr;
        /// From the list's space to the world, or for an overlay to pixels from the bottom left.
        Mat4 transform{1};
        /// Higher orders are drawn later. See-through scene objects have order 0 and are sorted
        /// with their equals from far to near.
        int order = 0;
    };

    DrawSource();
    virtual ~DrawSource();
    DrawSource(const DrawSource&) = delete;
    DrawSource& operator=(const DrawSource&) = delete;

    /// What to draw on top of the finished screen.
    virtual std::optional<Submission> SubmitOverlay() { return std::nullopt; }
    /// What this camera should see in the world, hidden by nearer solid objects. It may be
    /// drawing off-screen: Camera::PixelRect() gives the size. Test Camera::SeesLayer() here.
    virtual std::optional<Submission> SubmitToCamera(const Camera&) { return std::nullopt; }

    static std::span<DrawSource* const> All();
};

}  // namespace kerfu
