#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Follows another object, which may be named and come only later.
class CopyTransform : public Component {
public:
    static void Declare(Fields<CopyTransform>& type);

    Handle<SceneObject> target;
    std::string targetName;
    Vec3 offset;
    bool copyPosition = true;
    bool copyRotation = true;

private:
    void OnStart() override { FindTarget(); }
    void OnLateUpdate() override;
    void FindTarget();
};

}  // namespace kerfu
