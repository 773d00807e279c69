#pragma once

#include <vector>

#include "engine/assets/data_node.h"

namespace kerfu {

class Component;

/// Makes objects from their descriptions in scene and template files; docs/architecture.md gives
/// the format. All objects and components are made before any field is read, so that references can
/// point anywhere. The objects must be dormant meanwhile.
class ObjectBuilder {
public:
    explicit ObjectBuilder(SceneObject* sceneRoot = nullptr) : sceneRoot(sceneRoot) {}

    /// Gives `object` what the description at the top of a file says.
    void Describe(SceneObject& object, const DataNode& node) { Apply(object, node, &object); }
    void ReadFields();

    /// The parsed template file of that name, kept for the next use.
    static const DataNode* FindTemplateFile(const std::string& path);
    /// The same, but not kept unless it was: for a template that is built only once.
    static std::optional<DataNode> OpenTemplateFile(const std::string& path);

private:
    struct PendingFields {
        Component* component;
        DataNode node;
    };

    void Apply(SceneObject& object, const DataNode& node, SceneObject* fileRoot);
    void ApplyTemplate(SceneObject& object, const DataNode& path);
    void ApplyMember(SceneObject& object, const DataNode& member, SceneObject* fileRoot);
    void ApplyComponents(SceneObject& object, const DataNode& member, SceneObject* fileRoot);

    SceneObject* sceneRoot;
    std::vector<PendingFields> pending;
    int templateDepth = 0;
};

}  // namespace kerfu
