#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/handle.h"
#include "engine/math/vector.h"
#include "engine/scene/argument.h"

namespace kerfu {

class Component;

/// An object's name, held once for all the objects that have it rather than by each: the pools
/// keep tens of thousands of objects under a few thousand names. Main thread only, as objects are.
class SharedName {
public:
    explicit SharedName(std::string text = {});
    SharedName(const SharedName& other);
    SharedName& operator=(const SharedName& other);
    ~SharedName();

    const std::string& Text() const;

private:
    struct Held;
    /// Every name held now, by its text.
    static std::unordered_map<std::string_view, Held*>& Known();

    Held* held = nullptr;  // Null for the empty name.
};

/// Which objects a search through a hierarchy looks at.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in a scene, which owns its children and its components.
class SceneObject final : public Tracked {
public:
    /// A new, active object; at the top of the current scene when there is no `parent`.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    /// The same under the name of `namesake`, which the two then share.
    static SceneObject* Create(const SceneObject& namesake, SceneObject* parent);
    ~SceneObject() override;

    /// Ends the object and all below it, once the current phase of the frame is over.
    void Destroy();

    const std::string& Name() const { return name.Text(); }
    void SetName(std::string newName) { name = SharedName(std::move(newName)); }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;

    int Layer() const { return layer; }
    /// From 0 up to `Layers::COUNT`.
    void SetLayer(int newLayer) { layer = static_cast<uint8_t>(newLayer); }
    const std::string& Tag() const;
    void SetTag(std::string_view newTag);

    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on, as all its parents are, and part of the running scene.
    bool IsActive() const { return active; }
    /// Runs the hooks of everything that this wakes or puts to sleep before it returns.
    void SetActive(bool on);

    // Hierarchy

    /// Null at the top of a scene or template.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    SceneObject* Root();
    /// Null moves the object to the top of the current scene.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// Also true for `ancestor` itself.
    bool IsWithin(const SceneObject* ancestor) const;

    /// Copy the list before a loop that adds or moves children.
    std::span<SceneObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject* Child(int index) const { return children.at(index); }
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);

    /// The object at "Child/Grandchild", active or not; ".." is the parent. Null when missing.
    SceneObject* Find(std::string_view path);
    /// As `Find`, but a missing object is an error that names the path.
    SceneObject* Require(std::string_view path);
    /// This object and all below it, parents first.
    std::vector<SceneObject*> Descendants(Search search = Search::ActiveOnly);

    // Transform

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalPose(const Vec3& position, const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const;
    Quat Rotation() const;
    /// Exact unless a turned child hangs under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);

    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    void LookAt(const Vec3& target, const Vec3& up = UP);

    Mat4 WorldMatrix() const;
    /// Changes whenever the world matrix does: the object or one above it moved or changed
    /// parents. What is worked out from the matrix may be kept while this stays the same.
    uint32_t TransformVersion() const { return transformVersion; }
    Vec3 TransformPoint(const Vec3& local) const { return MultiplyPoint(WorldMatrix(), local); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

    // Components. `T` may be a base class or an interface.

    /// On an active object the new component is created and enabled before this returns.
    template <class T>
    T* Add() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    Component* Attach(std::unique_ptr<Component> component);

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    /// The component on the object at `path`; null when either is missing.
    template <class T>
    T* Find(std::string_view path) {
        SceneObject* object = Find(path);
        return object ? object->Get<T>() : nullptr;
    }

    /// As `Find`, but a missing object or component is an error that names the path.
    template <class T>
    T* Require(std::string_view path = ".") {
        T* component = Require(path)->Get<T>();
        if (!component) ThrowMissing(path, "lacks a component that the game needs");
        return component;
    }

    /// On this object or the nearest parent that has one.
    template <class T>
    T* GetInParents() const {
        for (const SceneObject* object = this; object; object = object->parent) {
            if (T* match = object->Get<T>()) return match;
        }
        return nullptr;
    }

    /// On this object or below it, parents first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) {
        for (const SceneObject* object : Descendants(search)) {
            if (T* match = object->Get<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> matches;
        for (const SceneObject* object : Descendants(search)) object->Collect(matches);
        return matches;
    }

    /// Calls the declared method of that name on each of this object's components; "SetActive" is
    /// the object's own. False when there was none.
    bool SendMessage(std::string_view method, const Argument& argument = {});
    bool Understands(std::string_view method) const;

    /// How many objects exist, templates included.
    static int LiveCount();

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scenes;

    explicit SceneObject(SharedName name);
    static SceneObject* Place(SceneObject* object, SceneObject* parent);

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }

    [[noreturn]] void ThrowMissing(std::string_view path, std::string_view problem) const;
    void AppendDescendants(std::vector<SceneObject*>& found, Search search);
    void MarkMoved();
    void UpdateWorldTransform() const;

    // Ordered to leave little room between members; the first fills the room that `Tracked`
    // leaves at its end. A scene holds tens of thousands of objects.
    uint32_t transformVersion = 1;
    SharedName name;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;  // Owned.
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    mutable uint32_t worldVersion = 0;
    Quat localRotation;
    Vec3 localScale = Vec3(1);
    uint16_t tag = 0;  // In the list of the tags that objects have had; the first is none.
    uint8_t layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool hasTransformWatcher = false;
    mutable Quat worldRotation;
    /// The world matrix without its last row, which is always (0, 0, 0, 1).
    mutable glm::mat4x3 worldMatrix;
};

/// A copy of a template or of any other object, named "<name>(Clone)", with the declared fields of
/// its components. References within the original point into the copy. It keeps the original's
/// local pose, and wakes before this returns unless it or `parent` is inactive.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);

/// The same, switched off, to be prepared before it wakes.
SceneObject* InstantiateInactive(const SceneObject* original, SceneObject* parent = nullptr);

/// The same at a world pose, which is set before it wakes.
SceneObject* Instantiate(const SceneObject* original, const Vec3& position, const Quat& rotation,
                         SceneObject* parent = nullptr);

}  // namespace kerfu
