/*
 * Starts from default gravity and layers that all meet, then lets the file's entries override
 * them. Each ignored pair is stored under both layers, so a question about a pair gets the same
 * answer in either order.
 */
#include "engine/physics/solver/physics_settings.h"

#include "engine/assets/data_values.h"

namespace kerfu {

PhysicsSettings PhysicsSettings::Load() {
    PhysicsSettings settings;
    const auto file = DataNode::Open("physics.json");
    if (!file) return settings;
    file->AllowOnly({"gravity", "ignore"});
    ReadValue((*file)["gravity"], settings.gravity);
    for (const DataNode& rule : (*file)["ignore"].Members()) {
        const int layer = Layers::Find(rule.Key());
        if (layer < 0) rule.Fail("this layer is not in layers.json");
        LayerMask others;
        ReadValue(rule, others);
        for (int other = 0; other < Layers::COUNT; ++other) {
            if (others.Contains(other)) settings.SetLayersCollide(layer, other, false);
        }
    }
    return settings;
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        uint32_t& bits = ignored.at(layer).bits;
        // Set bits mean ignored: ignoring 1 and 3 sets bit 3 for layer 1, then bit 1 for layer 3.
        bits = collide ? bits & ~(1u << other) : bits | 1u << other;
    }
}

}  // namespace kerfu
