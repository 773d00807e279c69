#pragma once

#include "engine/scene/layers.h"
#include "world/props/base_prop.h"

namespace kerfu {

class SeededRandom;
class WorldSection;

/// Places pooled props, drawn from its section's seed. All of its children count as such props.
///
/// A prop's name may start with markers: "^" stands it on the ground's normal, "|" leaves it
/// unturned, "*" turns it freely, "-" by a half, "+" by quarters, and "~" spares it the scaling.
class RandomProp : public BaseProp {
public:
    static void Declare(Fields<RandomProp>& type);

    void Generate(SeededRandom& rng);
    void SpawnProp(std::string_view propName, SeededRandom& rng);
    void TearDown();

    void OnCreate() override;
    void OnEnable() override;

    bool snapToGround = false;
    bool randomScale = false;
    bool inheritScale = false;
    float minScale = 1;
    float maxScale = 2;
    LayerMask LayerGround;

private:
    Handle<WorldSection> section;
    Vec3 authoredScale{1};
};

}  // namespace kerfu
