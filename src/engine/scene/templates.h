#pragma once

#include <string_view>
#include <vector>

namespace kerfu {

class DataNode;
class SceneObject;

/// Objects kept asleep, to be copied with `Instantiate`. Once loaded, a template stays until it
/// is let go of with `Forget`; loading it again then reads its file again.
class Templates {
public:
    static constexpr std::string_view EXTENSION = ".template.json";

    /// Null when there is no such file. Unless it says otherwise, it is named after its file.
    static SceneObject* Load(std::string_view path);
    /// As `Load`, but a missing template is a `ResourceError`.
    static SceneObject* Require(std::string_view path);
    /// Those in and below `folder`, in order of path.
    static std::vector<SceneObject*> LoadAll(std::string_view folder);

    /// Destroys the template, if it is one. Handles to it become null.
    static void Forget(const SceneObject* object);

    /// Makes an object straight from a description and wakes it in the current scene.
    static SceneObject* Spawn(const DataNode& description, SceneObject* parent = nullptr);
};

}  // namespace kerfu
