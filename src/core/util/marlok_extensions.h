#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace kerfu {

class Button;
class Image;
class Label;
class Toggle;
struct Sprite;

/// Finding and filling the parts of a screen.
class MarlokExtensions {
public:
    /// The component at a child path, active or not; null when the child has none. A path that
    /// names no child breaks the scene's contract and is an error.
    template <class T>
    static T* Get(SceneObject* root, std::string_view path = "") {
        return root->Require(path)->Get<T>();
    }
    template <class T>
    static T* Get(const Component* root, std::string_view path = "") {
        return Get<T>(root->Object(), path);
    }

    // Actions are added to the earlier ones, for the life of the control.
    static void Set(Button* button, std::function<void()> onClick);
    static void Set(Toggle* toggle, std::function<void(bool)> onValueChanged);
    static void Set(Image* image, std::shared_ptr<Sprite> sprite);
    static void Set(Label* label, std::string text);

    /// Without `includeInactive`, only the children whose own switch is on.
    static std::vector<SceneObject*> GetChildren(const SceneObject* node, bool includeInactive);

    /// Around what is drawn on and below the object, particles aside; a point at the origin when
    /// that is nothing.
    static Bounds GetRendererBounds(SceneObject* object);
};

}  // namespace kerfu
