#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class SeededRandom;
class WorldSection;

/// Switches its object off for any placement of its section whose grammar modes don't allow it.
class SectionModeProp : public Component {
public:
    static void Declare(Fields<SectionModeProp>& type);

    void Generate(SeededRandom& rng);
    void TearDown();

    void OnEnable() override;

    /// Mode names between single spaces; one with a leading "!" must be absent.
    std::string modeRequirements;

private:
    Handle<WorldSection> section;
};

}  // namespace kerfu
