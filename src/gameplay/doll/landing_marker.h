#pragma once

#include <array>

#include "engine/scene/component.h"

namespace kerfu {

class MeshRenderer;
struct RayHit;

/// The ring on the ground where the doll is going to land. It grows with the doll's height.
class LandingMarker : public Component {
public:
    void OnCreate() override;

    void Show(const RayHit& ground, const Vec3& dollPosition, bool tucked);
    void Hide() { Object()->SetActive(false); }

private:
    std::array<Handle<SceneObject>, 4> arrows;
    Handle<MeshRenderer> circle;
};

}  // namespace kerfu
