#pragma once

#include "engine/render/gl/painter.h"

namespace kerfu {
class Camera;
class Light;
}  // namespace kerfu

namespace kerfu::gl {

/// The sun's view of the shadow casters near a camera. Few things cast, so it is fitted tightly
/// around them: a small map stays sharp, and most receivers can skip the look-up.
class ShadowMap {
public:
    /// Draws the map if any shadow can show, and enters it and its reach in the camera's
    /// `state`.
    void Draw(Painter& painter, const Camera& camera, std::span<Light* const> lights,
              PassState& state);

private:
    /// Enters each caster's bounds, as the light sees them, in `reach.casters`.
    void CollectCasters(const Camera& camera, ShadowReach& reach);
    static int SizeWanted();
    void Prepare();

    DrawQueue casters;
    int size = 0;
    TextureObject depth;
    FramebufferObject framebuffer;
};

}  // namespace kerfu::gl
