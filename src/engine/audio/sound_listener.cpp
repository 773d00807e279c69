/*
 * Keeps the enabled listeners in the order they were enabled; the latest is current, and disabling
 * it gives way to the one before.
 */
#include "engine/audio/sound_listener.h"

#include "engine/scene/fields.h"

namespace kerfu {
namespace {

std::vector<SoundListener*> listeners;

}  // namespace

KERFU_COMPONENT(SoundListener);

const SceneObject* SoundListener::Current() {
    return listeners.empty() ? nullptr : listeners.back()->Object();
}

void SoundListener::OnEnable() {
    listeners.push_back(this);
}

void SoundListener::OnDisable() {
    std::erase(listeners, this);
}

}  // namespace kerfu
