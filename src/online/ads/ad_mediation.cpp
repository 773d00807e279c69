// PLACEHOLDER
#include "online/ads/ad_mediation.h"

#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(AdMediation);

}  // namespace kerfu
