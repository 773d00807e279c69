#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace kerfu {

/// A volume that opens the player's glider or takes it away, once each time it is enabled.
class GliderTrigger : public Component, public TriggerListener {
public:
    enum class GliderTriggerMode { Grant, Remove };

    static void Declare(Fields<GliderTrigger>& type);

    void OnEnable() override { triggered = false; }
    void OnTriggerEnter(Collider& other) override;

    GliderTriggerMode mode = GliderTriggerMode::Grant;

private:
    bool triggered = false;
};

}  // namespace kerfu
