#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// A spot in a section that asks the prop rules what to put there.
class BaseProp : public Component {
public:
    static void Declare(Fields<BaseProp>& type);

    /// The start symbol in the prop rules.
    std::string axiom;
};

}  // namespace kerfu
