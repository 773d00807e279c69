/*
 * Finds the object that a reference in a file names. The first character selects where the search
 * starts, and the scope attached to the node supplies the starting objects.
 */
#include "engine/scene/references.h"

#include <fmt/core.h>

#include "engine/scene/field_values.h"
#include "engine/scene/templates.h"

namespace kerfu {
namespace {

SceneObject* FindFrom(SceneObject* start, std::string_view path) {
    // A scope may lack a scene root, in which case a "/" reference fails like any other that leads
    // nowhere.
    return start ? start->Find(path) : nullptr;
}

SceneObject* FindReference(const ReferenceScope& scope, std::string_view reference) {
    if (reference.starts_with('@')) return Templates::Load(reference.substr(1));
    if (reference.starts_with('/')) return FindFrom(scope.sceneRoot, reference);
    if (reference.starts_with('~')) return FindFrom(scope.fileRoot, reference.substr(1));
    return FindFrom(scope.self, reference);
}

}  // namespace

SceneObject* ResolveReference(const DataNode& node, std::string_view reference) {
    SceneObject* object = FindReference(node.Scope(), reference);
    if (!object) node.Fail(fmt::format("the reference \"{}\" leads nowhere", reference));
    return object;
}

SceneObject* ReadReference(const DataNode& node) {
    // An explicit null means no object, whereas a name that cannot be found is an error.
    return node.IsNull() ? nullptr : ResolveReference(node, node.AsString());
}

}  // namespace kerfu
