#pragma once

#include <memory>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace kerfu {

class Body;
class Mesh;
class Proxy;

/// A shape that stops bodies or, as a trigger, only notices them. Without a body on or above its
/// object it is part of the scenery, which may still be moved. Its fields are read on enabling.
class Collider : public Component {
public:
    static void Declare(Fields<Collider>& type);
    static Collider* FirstSolid(const SceneObject& object);

    /// The body on this object or the nearest above it.
    Body* AttachedBody() const;
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnParentChanged() override;

    Vec3 center;
    /// Notices solid colliders and other triggers alike, when one of the two has a body.
    bool trigger = false;
    /// A contact has the lower of its two frictions and the higher of its two bouncinesses.
    float friction = 0.6f;
    float bounciness = 0;

private:
    friend class TouchTracker;

    virtual Bounds LocalBounds() const = 0;

    Proxy* proxy = nullptr;
};

class BoxCollider : public Collider {
public:
    static void Declare(Fields<BoxCollider>& type);

    Vec3 size = Vec3(1);

private:
    Bounds LocalBounds() const override;
};

class SphereCollider : public Collider {
public:
    static void Declare(Fields<SphereCollider>& type);

    float radius = 0.5f;

private:
    Bounds LocalBounds() const override;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Declare(Fields<CapsuleCollider>& type);

    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    Axis axis = Axis::Y;

private:
    Bounds LocalBounds() const override;
};

/// The surface of a mesh, for scenery: it has no inside, and the simulation cannot move it.
class MeshCollider : public Collider {
public:
    static void Declare(Fields<MeshCollider>& type);

    void OnCreate() override;
    /// Takes the mesh's triangles into the solver's form, once for each mesh, and lets a large
    /// mesh from a file go after. Waking the collider does so; a template's colliders never wake.
    void PrepareSurface() const;

    std::shared_ptr<Mesh> mesh;

private:
    Bounds LocalBounds() const override;
};

}  // namespace kerfu
