#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Turns the speeds of the flow beside it down to a creep when something else has killed the
/// player. At full speed it would bury the scene of the death within a second.
class LavaLull : public Component {
public:
    static void Declare(Fields<LavaLull>& type);

    void OnUpdate() override;

    /// Metres per second.
    float creepSpeed = 1.5f;
    /// The share of the excess speed that is lost per second.
    float slowingRate = 8;
};

}  // namespace kerfu
