/*
 * Queues layout drivers whose inputs changed and runs them in passes. MarkDirty fills a shared
 * list and ArrangeDirty empties it; a driver that is marked again while others are being arranged
 * goes into the next pass.
 */
#include "engine/canvas/layout/layout_driver.h"

#include "engine/scene/fields.h"

namespace kerfu {
namespace {

/// Sizes travel one level up or down in a pass. Layouts that never settle go on next frame.
constexpr int MAX_PASSES = 8;

std::vector<Handle<LayoutDriver>> dirtyDrivers;

}  // namespace

KERFU_COMPONENT(LayoutElement);

void LayoutDriver::MarkDirty(SceneObject* object) {
    if (!object || !object->IsActive()) return;
    for (LayoutDriver* driver : object->GetAll<LayoutDriver>()) {
        // The flag keeps a driver from being queued twice, however many changes it hears of.
        if (!std::exchange(driver->dirty, true)) dirtyDrivers.emplace_back(driver);
    }
}

void LayoutDriver::ArrangeDirty() {
    for (int pass = 0; pass < MAX_PASSES && !dirtyDrivers.empty(); ++pass) {
        // The list is swapped for an empty one first, because Arrange may add to it during the
        // loop.
        for (LayoutDriver* driver : std::exchange(dirtyDrivers, {})) {
            // The driver may have been destroyed since it was queued.
            if (!driver) continue;
            // Cleared before Arrange, so that a change made there can queue this driver again.
            driver->dirty = false;
            if (driver->IsActiveAndEnabled()) driver->Arrange();
        }
    }
}

std::vector<SceneObject*> LayoutDriver::ArrangedChildren(const SceneObject& parent) {
    std::vector<SceneObject*> children;
    for (SceneObject* child : parent.Children()) {
        const auto* element = child->Get<LayoutElement>();
        if (child->IsActiveSelf() && !(element && element->ignoreLayout)) children.push_back(child);
    }
    return children;
}

void LayoutElement::Declare(Fields<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minSize", &LayoutElement::minSize)
        .Field("preferredSize", &LayoutElement::preferredSize)
        .Field("flexibleSize", &LayoutElement::flexibleSize)
        .Field("priority", &LayoutElement::priority);
}

}  // namespace kerfu
