#pragma once

#include <functional>

#include "engine/render/gl/shadow_map.h"

namespace kerfu::gl {

/// Draws what one camera sees: shadows, solid things, the sky, then see-through things.
class CameraPass {
public:
    explicit CameraPass(Painter& painter) : painter(painter) {}

    /// `bindSurface` binds the framebuffer that the picture goes to; it is told what will be
    /// drawn there.
    void Draw(const Camera& camera, const std::function<void(const DrawQueue&)>& bindSurface);

private:
    void Collect(const Camera& camera, const PassState& state);

    Painter& painter;
    ShadowMap shadowMap;
    DrawQueue queue;
};

}  // namespace kerfu::gl
