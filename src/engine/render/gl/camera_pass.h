#pragma once

#include <functional>

#include "engine/render/gl/shadow_map.h"

namespace kerfu::gl {

/// Draws what one camera sees: shadows, solid things, the sky, then see-through things.
class CameraPass {
public:
    explicit CameraPass(Painter& painter) : painter(painter) {}

    /// `bindSurface` binds the framebuffer that the picture goes to; it is told what will be
    /// drawn there, and gives how many of that framebuffer's pixels make one of the camera's,
    /// across and up: less than one where the picture is drawn small and enlarged after.
    void Draw(const Camera& camera, const std::function<Vec2(const DrawQueue&)>& bindSurface);

private:
    void Collect(const Camera& camera, const PassState& state);

    Painter& painter;
    ShadowMap shadowMap;
    DrawQueue queue;
};

}  // namespace kerfu::gl
