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

    /// Whether to wait for the shadow map to be drawn before the picture is. Software GL sends a
    /// pass on when the next one's framebuffer is bound, and should it still be filling the map's
    /// tiles when the first thing that looks the map up is drawn, it sends on what the picture
    /// has so far too, waking every drawing thread once more for a few tiles; waiting costs this
    /// thread no processor time. Only where the picture is drawn small on such a device.
    bool finishShadowMapFirst = false;

private:
    void Collect(const Camera& camera, const PassState& state);

    Painter& painter;
    ShadowMap shadowMap;
    DrawQueue queue;
};

}  // namespace kerfu::gl
