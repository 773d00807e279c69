/*
 * Registers the start symbol under its field name for derived props.
 */
#include "world/props/base_prop.h"

#include "engine/scene/fields.h"

namespace kerfu {

void BaseProp::Declare(Fields<BaseProp>& type) {
    type.Field("axiom", &BaseProp::axiom);
}

}  // namespace kerfu
