#include "engine/scene/templates.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scenes.h"

namespace kerfu {
namespace {

std::map<std::string, Handle<SceneObject>, std::less<>> loaded;

void Build(SceneObject& object, const DataNode& description, SceneObject* sceneRoot) {
    try {
        ObjectBuilder builder(sceneRoot);
        builder.Describe(object, description);
        builder.ReadFields();
    } catch (...) {
        std::erase_if(loaded, [&](const auto& entry) { return entry.second == &object; });
        object.Destroy();
        throw;
    }
}

}  // namespace

SceneObject* Templates::Load(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    const std::string key(path);
    // The object is kept, so its file need stay parsed only if another file builds on it, as few
    // build on the track's sections and props, which are most of the files.
    const std::optional<DataNode> file = ObjectBuilder::OpenTemplateFile(key);
    if (!file) return nullptr;
    SceneObject* object =
        SceneObject::Create(key.substr(key.rfind('/') + 1), &Scenes::DormantRoot());
    loaded.emplace(key, object);  // Before it is built, since templates may refer to each other.
    Build(*object, *file, nullptr);
    return object;
}

SceneObject* Templates::Require(std::string_view path) {
    SceneObject* object = Load(path);
    if (!object) throw ResourceError(fmt::format("the template \"{}\" is missing", path));
    return object;
}

std::vector<SceneObject*> Templates::LoadAll(std::string_view folder) {
    std::vector<SceneObject*> objects;
    for (const std::string& path : Resources::List(folder, EXTENSION))
        objects.push_back(Load(path));
    return objects;
}

void Templates::Forget(const SceneObject* object) {
    const auto found =
        std::ranges::find_if(loaded, [&](const auto& entry) { return entry.second == object; });
    if (found == loaded.end()) return;
    SceneObject* held = found->second;
    loaded.erase(found);
    held->Destroy();
}

SceneObject* Templates::Spawn(const DataNode& description, SceneObject* parent) {
    SceneObject* object = SceneObject::Create("", &Scenes::DormantRoot());
    Build(*object, description, &Scenes::CurrentRoot());
    object->SetParent(parent, Keep::LocalPose);
    return object;
}

}  // namespace kerfu
