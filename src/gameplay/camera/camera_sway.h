#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Drifts from one random point near its starting place to the next.
class CameraDrift : public Component {
public:
    static void Declare(Fields<CameraDrift>& type);

    void OnCreate() override;
    void OnLateUpdate() override;

    void UpdatePoint();

    float driftRate = 1;
    float minUpdateTime = 1;
    float maxUpdateTime = 3;
    /// How far it strays along each axis, either way.
    float xScale = 1;
    float yScale = 1;
    float zScale = 1;

private:
    Vec3 startPos;
    Vec3 targetPoint;
    float nextPointTime = 0;
};

/// Sways its local position with smooth noise, like a hand-held camera.
class CameraNoise : public Component {
public:
    static void Declare(Fields<CameraNoise>& type);

    void OnUpdate() override;

    bool horizontalNoise = false;
    bool verticalNoise = true;
    float widthScale = 1;
    float heightScale = 1;
    float xfrequency = 1;
    float yfrequency = 1;
};

/// Leaves its parent, and trails it smoothly from then on.
class TransformTracker : public Component {
public:
    static void Declare(Fields<TransformTracker>& type);

    void OnCreate() override { target = Object()->Parent(); }
    void OnStart() override { Object()->SetParent(nullptr); }
    void OnLateUpdate() override;

    float trackRate = 30;

private:
    Handle<SceneObject> target;
};

}  // namespace kerfu
