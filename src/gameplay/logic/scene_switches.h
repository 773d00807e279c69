#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace kerfu {

class ObjectPool;

/// Shows or hides a list of objects when something with the tag enters its trigger.
class TriggerEnable : public Component, public TriggerListener {
public:
    static void Declare(Fields<TriggerEnable>& type);

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    std::string triggeredByTag = "Player";
    std::vector<Handle<SceneObject>> objectsToEnable;
    bool setEnabled = true;
    /// Hides them each time it is enabled.
    bool disableOnStart = false;
};

/// Moves the parent of a collider tagged "Player" that enters its trigger.
class Teleport : public Component, public TriggerListener {
public:
    static void Declare(Fields<Teleport>& type);

    void OnTriggerEnter(Collider& other) override;

    Handle<SceneObject> refPoint;
};

/// Hides its object, or returns it to a pool, a while after each enabling.
class TimedDisableOnEnable : public Component {
public:
    static void Declare(Fields<TimedDisableOnEnable>& type);

    void OnEnable() override;

    float delay = 2;
    Handle<ObjectPool> pool;
};

/// Holds its object at one local scale.
class TransformSetLocalScale : public Component {
public:
    static void Declare(Fields<TransformSetLocalScale>& type);

    void OnUpdate() override { Object()->SetLocalScale(localScale); }

    Vec3 localScale = Vec3(1);
};

/// Restores a pooled object: each enabling shows the children it was made with, then hides a list.
class EnableChildrenOnEnable : public Component {
public:
    static void Declare(Fields<EnableChildrenOnEnable>& type);

    void OnCreate() override;
    void OnEnable() override;

    std::vector<Handle<SceneObject>> disableList;

private:
    std::vector<Handle<SceneObject>> children;
};

}  // namespace kerfu
