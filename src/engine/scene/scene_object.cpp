/*
 * Keeps the tree of scene objects: creation, names, tags, parents, sibling order, lookup by path
 * and calls by method name. `parent` and `children` mirror each other, and top objects hang under
 * a nameless root that `Parent` and `Path` hide. Changes to the tree are made first and then
 * passed to `Lifecycle`, so that hooks meet lists that already agree. Names and tags live in
 * shared tables: a name goes with its last user, a tag stays.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace kerfu {
namespace {

constexpr std::string_view SET_ACTIVE = "SetActive";

int liveCount = 0;

/// Every tag that an object has had, each once, so that an object holds only its place here: a
/// scene has a handful of tags over tens of thousands of objects. Never shrinks, so that
/// references to them stay good, and never destroyed, as objects may still go while the
/// program's statics end.
std::deque<std::string>& KnownTags() {
    static auto* tags = new std::deque<std::string>(1);
    return *tags;
}

}  // namespace

struct SharedName::Held {
    std::string text;
    uint32_t users = 0;
};

std::unordered_map<std::string_view, SharedName::Held*>& SharedName::Known() {
    // Never destroyed, as objects may still go while the program's statics end.
    static auto* known = new std::unordered_map<std::string_view, Held*>;
    return *known;
}

// The first user of a text makes its `Held` and later ones raise the count: two objects made as
// "Coin" share one, with `users` at 2. The empty name needs no entry.
SharedName::SharedName(std::string text) {
    if (text.empty()) return;
    auto& known = Known();
    if (const auto found = known.find(text); found != known.end()) {
        held = found->second;
    } else {
        held = new Held{std::move(text)};
        // The key is a view of the text inside `Held`, so that text must not change while it is
        // listed.
        known.emplace(held->text, held);
    }
    ++held->users;
}

SharedName::SharedName(const SharedName& other) : held(other.held) {
    if (held) ++held->users;
}

SharedName& SharedName::operator=(const SharedName& other) {
    SharedName copy(other);
    std::swap(held, copy.held);
    return *this;
}

SharedName::~SharedName() {
    if (!held || --held->users > 0) return;
    // Must come before the delete, as the key in the map points into this text.
    Known().erase(held->text);
    delete held;
}

const std::string& SharedName::Text() const {
    static const std::string empty;
    return held ? held->text : empty;
}

SceneObject::SceneObject(SharedName name) : name(std::move(name)) {
    ++liveCount;
}

// Handles to the object and its components are invalidated before anything is torn down. Children
// go next, then the components from last to first. The parent's list is not touched here.
SceneObject::~SceneObject() {
    InvalidateHandles();
    for (const auto& component : components) component->InvalidateHandles();
    for (SceneObject* child : std::exchange(children, {})) delete child;
    while (!components.empty()) components.pop_back();
    --liveCount;
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return Place(new SceneObject(SharedName(std::move(name))), parent);
}

SceneObject* SceneObject::Create(const SceneObject& namesake, SceneObject* parent) {
    return Place(new SceneObject(namesake.name), parent);
}

SceneObject* SceneObject::Place(SceneObject* object, SceneObject* parent) {
    object->parent = parent ? parent : &Scenes::CurrentRoot();
    object->parent->children.push_back(object);
    // A new object is switched on and has no components yet, so it can take its parent's state
    // without running a hook.
    object->active = object->parent->active;
    Lifecycle::NotifyChildrenChanged(object->parent);
    return object;
}

void SceneObject::Destroy() {
    Lifecycle::DestroyLater(this);
}

int SceneObject::LiveCount() {
    return liveCount;
}

const std::string& SceneObject::Tag() const {
    return KnownTags()[tag];
}

void SceneObject::SetTag(std::string_view newTag) {
    std::deque<std::string>& tags = KnownTags();
    const auto found = newTag.empty() ? tags.begin() : std::ranges::find(tags, newTag);
    if (found != tags.end()) {
        tag = static_cast<uint16_t>(found - tags.begin());
        return;
    }
    // Places run from 0, the empty tag, to 65535. With 65535 entries the next one still fits; with
    // 65536 it would wrap round to 0, so it throws. Tags already listed can still be set then.
    if (tags.size() > std::numeric_limits<uint16_t>::max()) {
        throw std::length_error(fmt::format("too many tags for \"{}\"", newTag));
    }
    tag = static_cast<uint16_t>(tags.size());
    tags.emplace_back(newTag);
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + Name() : Name();
}

void SceneObject::SetActive(bool on) {
    if (activeSelf == on) return;
    activeSelf = on;
    Lifecycle::Refresh(*this);
    if (parent) Lifecycle::NotifyChildrenChanged(parent);
}

SceneObject* SceneObject::Root() {
    return Parent() ? Parent()->Root() : this;
}

// Both checks come before any change, so a refused move leaves the object as it was. The world
// pose is worked out next, while the old parent is still linked.
void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (!newParent) newParent = &Scenes::CurrentRoot();
    if (newParent == parent) return;
    if (newParent->IsWithin(this)) throw std::logic_error(Path() + " can't be its own parent");

    if (keep == Keep::WorldPose) {
        const Vec3 parentScale = newParent->WorldScale();
        // A parent flattened on an axis can't be divided by, so the local scale then stays.
        // Otherwise a world scale of 2 under a parent of 4 becomes 0.5. Position and rotation,
        // read below, don't depend on the object's own scale.
        if (parentScale.x * parentScale.y * parentScale.z != 0) {
            localScale = WorldScale() / parentScale;
        }
        const Vec3 position = Position();
        localRotation = glm::normalize(glm::conjugate(newParent->Rotation()) * Rotation());
        localPosition = newParent->InverseTransformPoint(position);
    }
    SceneObject* oldParent = std::exchange(parent, newParent);
    std::erase(oldParent->children, this);
    parent->children.push_back(this);
    // Comes after the relinking, so that components told of the move read their pose through the
    // new parent.
    MarkMoved();

    const bool wasActive = active;
    Lifecycle::Refresh(*this);
    if (wasActive && active) {
        for (Component* component : Lifecycle::InOrder(*this, Search::ActiveOnly)) {
            // Asked for each component in turn, as the hook of an earlier one may have stopped it.
            if (!component->running) continue;
            Lifecycle::Protected(*component, [&] { component->OnParentChanged(); });
        }
    }
    Lifecycle::NotifyChildrenChanged(oldParent);
    Lifecycle::NotifyChildrenChanged(newParent);
}

bool SceneObject::IsWithin(const SceneObject* ancestor) const {
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

// The index counts places once the object is taken out: moving A to 2 in A, B, C leaves B, C and
// inserts at the end, giving B, C, A.
void SceneObject::SetSiblingIndex(int index) {
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (parent->children[index] == this) return;
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin() + index, this);
    Lifecycle::NotifyChildrenChanged(parent);
}

// Takes one step off the path and lets the object there look up the rest. Siblings may share a
// name, so a dead end moves on to the next: "Door/Handle" finds the handle under a second "Door"
// when the first has none.
SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step.empty() || step == ".") return Find(rest);
    // From a top object, "../Other" reaches another top object through the hidden root, but ".."
    // alone gives null rather than the root.
    if (step == "..") return Parent() || (parent && !rest.empty()) ? parent->Find(rest) : nullptr;
    for (SceneObject* child : children) {
        if (child->Name() != step) continue;
        if (SceneObject* found = child->Find(rest)) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::Require(std::string_view path) {
    SceneObject* object = Find(path);
    if (!object) ThrowMissing(path, "is missing");
    return object;
}

void SceneObject::ThrowMissing(std::string_view path, std::string_view problem) const {
    throw ResourceError(fmt::format("\"{}/{}\" {}", Path(), path, problem));
}

std::vector<SceneObject*> SceneObject::Descendants(Search search) {
    std::vector<SceneObject*> found;
    AppendDescendants(found, search);
    return found;
}

// Adds this object whatever its state. Children are judged by their own switch, not by `active`,
// so the search also works below an inactive parent; one that is off hides its whole branch.
void SceneObject::AppendDescendants(std::vector<SceneObject*>& found, Search search) {
    found.push_back(this);
    for (SceneObject* child : children) {
        if (child->activeSelf || search == Search::IncludeInactive) {
            child->AppendDescendants(found, search);
        }
    }
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    component->type = &ComponentType::Of(*component);
    component->object = this;
    // Stays set once a watcher was attached, and lets `MarkMoved` pass over objects that never had
    // one.
    hasTransformWatcher |= component->type->watchesTransform;
    Component* attached = components.emplace_back(std::move(component)).get();
    Lifecycle::Refresh(*attached);
    return attached;
}

bool SceneObject::SendMessage(std::string_view method, const Argument& argument) {
    if (method == SET_ACTIVE) {
        SetActive(detail::ConvertArgument<bool>(argument));
        return true;
    }
    bool received = false;
    // By index up to the old count, as a called method may add components and so move the list;
    // those added are not called.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        Lifecycle::Protected(component, [&] {
            received |=
                component.type->info().CallMethod(DeclaredAddress(component), method, argument);
        });
    }
    return received;
}

bool SceneObject::Understands(std::string_view method) const {
    return method == SET_ACTIVE || std::ranges::any_of(components, [&](const auto& component) {
               return component->type->info().HasMethod(method);
           });
}

}  // namespace kerfu
