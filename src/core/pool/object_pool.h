#pragma once

#include <functional>
#include <map>

#include "engine/scene/component.h"

namespace kerfu {

/// Hands out and takes back copies of a fixed list of templates. A copy carries exactly its
/// template's name, which is how it finds its way back.
class ObjectPool : public Component {
public:
    static void Declare(Fields<ObjectPool>& type);

    /// With `prewarm`, one idle copy of each template is made now. Names must be unique.
    void Init(const std::vector<SceneObject*>& objectArray, bool prewarm);
    void Init(const std::vector<std::vector<SceneObject*>>& objectArrays, bool prewarm);

    /// An inactive copy at the top of the scene, for the caller to place and activate.
    SceneObject* GetObject(int index);
    /// Null when the pool has no such template.
    SceneObject* GetObject(std::string_view name);
    void ReleaseObject(SceneObject* object);

    /// Gives the templates that have an idle copy back to `Templates`, to hold only the copies. A
    /// copy wanted later, when none is idle, is made from the template that `reload` gives by
    /// name, which the pool then keeps.
    void LetGoOfTemplates(std::function<SceneObject*(const std::string& name)> reload);

    /// -1 when the pool has no such template.
    int GetObjectIndex(std::string_view name) const;
    /// Null when the pool has let go of it.
    SceneObject* GetPrefab(int index) const { return objects.at(index); }
    SceneObject* GetPrefab(std::string_view name) const;
    const std::string& TemplateName(int index) const { return names.at(index); }

    bool HasCheckouts() const;
    int TemplateCount() const { return static_cast<int>(stocks.size()); }
    /// The copies of a template that are idle or handed out.
    int InstanceCount(int index) const;
    /// Every copy that the pool has made, idle or handed out.
    int CopyCount() const;

    std::vector<Handle<SceneObject>> objects;

private:
    struct Stock {
        std::vector<Handle<SceneObject>> idle;
        int checkoutCount = 0;
    };

    void OnCreate() override;

    std::map<std::string, int, std::less<>> indexLookup;
    std::vector<std::string> names;
    std::function<SceneObject*(const std::string& name)> reload;
    std::vector<Stock> stocks;
};

}  // namespace kerfu
