/*
 * Builds objects from parsed descriptions in two stages. `Describe` walks a description through
 * `Apply`, which makes child objects and components, sets the plain members at once and queues
 * each component's fields in `pending`. `ReadFields` has to follow once everything is described,
 * and reads the queue in order. A template is applied to the same object before the description
 * that uses it, so the description's own values win in both stages.
 */
#include "engine/scene/object_builder.h"

#include <cctype>
#include <map>

#include "engine/scene/field_values.h"
#include "engine/scene/layers.h"
#include "engine/scene/templates.h"

namespace kerfu {
namespace {

// Counts templates nested in one another; the 17th level is taken for an endless loop.
constexpr int MAX_TEMPLATE_DEPTH = 16;

// An upper-case first letter marks a component and anything else a plain member. The cast is
// needed because `std::isupper` is undefined for negative values.
bool NamesComponent(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

std::string LastName(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which yields the whole path.
    return path.substr(path.rfind('/') + 1);
}

/// The `index`th component of exactly this type; a new one when the object has too few.
Component* NthComponent(SceneObject& object, const ComponentType& type, size_t index) {
    for (const auto& component : object.Components()) {
        // The index counts down only on components of this type, so a description changes those a
        // template made before it adds new ones.
        if (&component->Type() == &type && index-- == 0) return component.get();
    }
    return object.Attach(type.make());
}

// Children on the old layer follow, while one on another layer keeps it with all below: going from
// 0 to 5, children on 0 and 3 end on 5 and 3.
void SetLayerBelow(SceneObject& object, int layer) {
    const int inherited = object.Layer();
    object.SetLayer(layer);
    for (SceneObject* child : object.Children()) {
        if (child->Layer() == inherited) SetLayerBelow(*child, layer);
    }
}

}  // namespace

namespace {

/// The template files that others build on, parsed.
std::map<std::string, DataNode> templateFiles;

}  // namespace

// The pointer stays valid while nested templates are added, since a `std::map` does not move its
// elements. A missing file is not remembered and is looked for again next time.
const DataNode* ObjectBuilder::FindTemplateFile(const std::string& path) {
    if (const auto found = templateFiles.find(path); found != templateFiles.end()) {
        return &found->second;
    }
    auto file = DataNode::Open(path + std::string(Templates::EXTENSION));
    return file ? &templateFiles.emplace(path, std::move(*file)).first->second : nullptr;
}

std::optional<DataNode> ObjectBuilder::OpenTemplateFile(const std::string& path) {
    if (const auto found = templateFiles.find(path); found != templateFiles.end()) {
        return found->second;
    }
    return DataNode::Open(path + std::string(Templates::EXTENSION));
}

void ObjectBuilder::Apply(SceneObject& object, const DataNode& node, SceneObject* fileRoot) {
    // Applied first wherever the key stands, so that the members below can override it.
    if (const auto path = node.Find("template")) ApplyTemplate(object, *path);
    for (const DataNode& member : node.Members()) {
        if (NamesComponent(member.Key())) {
            ApplyComponents(object, member, fileRoot);
        } else {
            ApplyMember(object, member, fileRoot);
        }
    }
}

void ObjectBuilder::ApplyTemplate(SceneObject& object, const DataNode& path) {
    const DataNode* file = FindTemplateFile(path.AsString());
    if (!file) path.Fail("there is no such template");
    if (++templateDepth > MAX_TEMPLATE_DEPTH) path.Fail("the template contains itself");
    const std::string name = object.Name();
    // The object becomes the file root for everything written in the template, which is where its
    // "~" references start.
    Apply(object, *file, &object);
    // A name the object already had wins, then the file's own "name", then the last part of the
    // path: "props/crate" gives "crate".
    if (!name.empty()) {
        object.SetName(name);
    } else if (!file->Find("name")) {
        object.SetName(LastName(path.AsString()));
    }
    --templateDepth;
}

void ObjectBuilder::ApplyMember(SceneObject& object, const DataNode& member,
                                SceneObject* fileRoot) {
    const std::string_view key = member.Key();
    if (key == "name") {
        object.SetName(member.AsString());
    } else if (key == "active") {
        object.SetActive(member.AsBool());
    } else if (key == "layer") {
        SetLayerBelow(object, Layers::Read(member));
    } else if (key == "tag") {
        object.SetTag(member.AsString());
    } else if (key == "position") {
        object.SetLocalPosition(ReadAs<Vec3>(member));
    } else if (key == "rotation") {
        object.SetLocalRotation(ReadAs<Quat>(member));
    } else if (key == "scale") {
        object.SetLocalScale(ReadAs<Vec3>(member));
    } else if (key == "children") {
        for (const DataNode& description : member.Items()) {
            SceneObject* child = SceneObject::Create("", &object);
            child->SetLayer(object.Layer());
            Apply(*child, description, fileRoot);
        }
    } else if (key == "overrides") {
        for (const DataNode& changes : member.Members()) {
            SceneObject* target = object.Find(changes.Key());
            if (!target) changes.Fail("there is no such child to override");
            // The overrides keep the root of the file they are written in, not that of the
            // template they change.
            Apply(*target, changes, fileRoot);
        }
    } else if (key != "template") {
        member.Fail("unknown field");
    }
}

void ObjectBuilder::ApplyComponents(SceneObject& object, const DataNode& member,
                                    SceneObject* fileRoot) {
    const ComponentType* type = ComponentType::Find(member.Key());
    if (!type) member.Fail("unknown component");
    size_t index = 0;
    // An array describes several components of one type, matched by position; a single object
    // counts as an array of one.
    for (const DataNode& fields : member.IsArray() ? member.Items() : std::vector{member}) {
        pending.push_back({NthComponent(object, *type, index++),
                           fields.WithScope({&object, fileRoot, sceneRoot})});
    }
}

void ObjectBuilder::ReadFields() {
    for (const auto& [component, node] : std::exchange(pending, {})) {
        for (const DataNode& member : node.Members()) {
            if (member.Key() == "enabled") {
                component->SetEnabled(member.AsBool());
            } else {
                component->Type().info().ReadField(DeclaredAddress(*component), member);
            }
        }
    }
}

}  // namespace kerfu
