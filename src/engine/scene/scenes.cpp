/*
 * Swaps whole scenes and holds the roots that objects hang under. `Load` only records a request;
 * `ApplyPendingLoad` builds it under an inactive root, keeps it there until activation is allowed,
 * then destroys the old scene and wakes the new one. Objects under the survivors' root stay
 * through such a swap.
 */
#include "engine/scene/scenes.h"

#include <optional>

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/base/memory.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"

namespace kerfu {
namespace {

struct PendingLoad {
    int index = -1;
    std::string path;
    std::shared_ptr<SceneLoad> progress = std::make_shared<SceneLoad>();
    std::unique_ptr<SceneObject> root;
};

std::vector<std::string> scenePaths;
std::optional<PendingLoad> pending;
SceneObject* currentRoot = nullptr;
int currentIndex = -1;

// Repeats until nothing is left, since one pass may leave new children behind.
void DestroyChildren(SceneObject& root) {
    // Hooks may make objects while their scene goes.
    while (root.ChildCount() > 0) Lifecycle::DestroyNow(root.Children());
}

}  // namespace

void Scenes::SetList(std::vector<std::string> paths) {
    scenePaths = std::move(paths);
}

std::shared_ptr<SceneLoad> Scenes::Load(int index) {
    auto progress = Load(scenePaths.at(index));
    // Set afterwards, as the call above starts a fresh request with index -1, which is what a load
    // by path keeps.
    pending->index = index;
    return progress;
}

// Replaces a request that has not been applied yet, along with anything built for it.
std::shared_ptr<SceneLoad> Scenes::Load(std::string path) {
    pending.emplace().path = std::move(path);
    return pending->progress;
}

int Scenes::CurrentIndex() {
    return currentIndex;
}

void Scenes::KeepAcrossLoads(SceneObject* object) {
    object->SetParent(&SurvivorsRoot());
}

// Tries the path from every active object, survivors first, so it may begin at any depth. An
// inactive match is passed over and the search goes on.
SceneObject* Scenes::Find(std::string_view path) {
    for (SceneObject* root : {&SurvivorsRoot(), &CurrentRoot()}) {
        for (SceneObject* object : root->Descendants()) {
            SceneObject* found = object->Find(path);
            if (found && found->IsActive()) return found;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Scenes::Roots() {
    std::vector<SceneObject*> roots = SurvivorsRoot().children;
    roots.insert(roots.end(), CurrentRoot().children.begin(), CurrentRoot().children.end());
    return roots;
}

SceneObject* Scenes::NewRoot(bool active) {
    auto* root = new SceneObject(SharedName());
    root->activeSelf = root->active = active;
    return root;
}

SceneObject& Scenes::CurrentRoot() {
    if (!currentRoot) currentRoot = NewRoot(true);
    return *currentRoot;
}

SceneObject& Scenes::SurvivorsRoot() {
    static SceneObject* root = NewRoot(true);
    return *root;
}

SceneObject& Scenes::DormantRoot() {
    static SceneObject* root = NewRoot(false);
    return *root;
}

void Scenes::BuildPending() {
    const auto file = DataNode::Open(pending->path + std::string(EXTENSION));
    if (!file) throw ResourceError(fmt::format("the scene \"{}\" is missing", pending->path));
    file->AllowOnly({"objects"});
    // Inactive, so that components attached while building don't wake yet. Owned here until the
    // end, so that a failure frees the half-built scene.
    std::unique_ptr<SceneObject> root(NewRoot(false));
    ObjectBuilder builder(root.get());
    for (const DataNode& description : (*file)["objects"].Items()) {
        builder.Describe(*SceneObject::Create("", root.get()), description);
    }
    // Runs once all top-level descriptions have been handled.
    builder.ReadFields();
    pending->root = std::move(root);
}

void Scenes::ApplyPendingLoad() {
    if (!pending) return;
    if (!pending->root) BuildPending();
    if (!pending->progress->allowActivation) return;

    // Taken out first, so that a hook that asks for another scene during the swap leaves a new
    // request for the next call.
    PendingLoad load = *std::exchange(pending, std::nullopt);
    DestroyChildren(CurrentRoot());
    delete std::exchange(currentRoot, load.root.release());
    // Set before the scene wakes, so that its hooks already read the new index.
    currentIndex = load.index;
    currentRoot->SetActive(true);
    if (load.progress->unloadUnusedResources) Resources::UnloadUnused();
    ReturnFreeMemory();
    load.progress->isDone = true;
    onLoaded.Raise(currentIndex);
}

void Scenes::UnloadAll() {
    DestroyChildren(CurrentRoot());
    DestroyChildren(SurvivorsRoot());
    // Once more, as hooks of the survivors may have made objects in the current scene.
    DestroyChildren(CurrentRoot());
    pending.reset();
}

}  // namespace kerfu
