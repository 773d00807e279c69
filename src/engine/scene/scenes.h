#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace kerfu {

/// A change of scene that is under way.
struct SceneLoad {
    /// While this is off, the new scene waits, built, and the old one keeps running.
    bool allowActivation = true;
    /// Lets go, once the new scene stands, of the assets that nothing holds any more.
    bool unloadUnusedResources = false;
    bool isDone = false;
};

/// The one running scene, and the objects that outlive it. Scenes change between frames.
class Scenes {
public:
    static constexpr std::string_view EXTENSION = ".scene.json";

    /// The scene files, by index.
    static void SetList(std::vector<std::string> paths);

    /// Replaces the scene before the next frame, and any change that was still waiting.
    static std::shared_ptr<SceneLoad> Load(int index);
    /// The same for a scene that is not in the list; its index is -1.
    static std::shared_ptr<SceneLoad> Load(std::string path);

    static int CurrentIndex();

    /// With the index, once the new scene's objects are created and enabled.
    static inline Event<int> onLoaded;

    /// Moves the object to the top and lets it outlive every change of scene.
    static void KeepAcrossLoads(SceneObject* object);

    /// The first active object whose path ends so.
    static SceneObject* Find(std::string_view path);

    /// The top-level objects, survivors first.
    static std::vector<SceneObject*> Roots();

    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        std::vector<T*> matches = SurvivorsRoot().GetAllInChildren<T>(search);
        for (T* match : CurrentRoot().GetAllInChildren<T>(search)) matches.push_back(match);
        return matches;
    }

    template <class T>
    static T* FindFirst(Search search = Search::ActiveOnly) {
        T* survivor = SurvivorsRoot().GetInChildren<T>(search);
        return survivor ? survivor : CurrentRoot().GetInChildren<T>(search);
    }

    // For the engine's own use. The roots are hidden parents, which `SceneObject::Parent` skips.

    static SceneObject& CurrentRoot();
    static SceneObject& SurvivorsRoot();
    /// Never active: holds templates, and objects while they are being made.
    static SceneObject& DormantRoot();

    /// Carries on with the change that was asked for. Throws `ResourceError` for a bad scene.
    static void ApplyPendingLoad();
    static void UnloadAll();

private:
    static SceneObject* NewRoot(bool active);
    static void BuildPending();
};

}  // namespace kerfu
