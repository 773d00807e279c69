/*
 * Small helpers that attach actions to controls, fill images and labels, and collect children or
 * bounds. The setters use the control at once, so it must not be null.
 */
#include "core/util/marlok_extensions.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"

namespace kerfu {

void MarlokExtensions::Set(Button* button, std::function<void()> onClick) {
    // The subscription is detached because nobody keeps it. The action can't be taken back through
    // this class, so whatever it captures has to stay valid as long as the button can fire.
    button->onClick.Subscribe(std::move(onClick)).Detach();
}

void MarlokExtensions::Set(Toggle* toggle, std::function<void(bool)> onValueChanged) {
    toggle->onValueChanged.Subscribe(std::move(onValueChanged)).Detach();
}

void MarlokExtensions::Set(Image* image, std::shared_ptr<Sprite> sprite) {
    image->SetSprite(std::move(sprite));
}

void MarlokExtensions::Set(Label* label, std::string text) {
    label->SetText(std::move(text));
}

std::vector<SceneObject*> MarlokExtensions::GetChildren(const SceneObject* node,
                                                        bool includeInactive) {
    std::vector<SceneObject*> children;
    for (SceneObject* child : node->Children()) {
        if (includeInactive || child->IsActiveSelf()) children.push_back(child);
    }
    return children;
}

Bounds MarlokExtensions::GetRendererBounds(SceneObject* object) {
    Bounds bounds;
    for (const Renderer* renderer : object->GetAllInChildren<Renderer>()) {
        // Only a particle system on the renderer's own object rules it out; renderers on objects
        // below that one still count.
        if (!renderer->Object()->Get<ParticleSystem>()) bounds.Include(renderer->WorldBounds());
    }
    return bounds.IsEmpty() ? Bounds{Vec3(0), Vec3(0)} : bounds;
}

}  // namespace kerfu
