/*
 * Registers lights as a component and ties each setting to the key it goes by in data, so a
 * renamed key no longer matches existing data.
 */
#include "engine/render/light.h"

#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(Light);

void Light::Declare(Fields<Light>& type) {
    type.Order(-1000)
        .Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("layers", &Light::layers)
        .Field("shadows", &Light::shadows)
        .Field("shadowColor", &Light::shadowColor);
}

}  // namespace kerfu
