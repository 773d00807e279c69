#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kerfu {

class SoundClip;

/// A character: its name and its voice.
struct DriverInfo {
    static void Declare(Fields<DriverInfo>& type);

    /// Its place in the set.
    int index = 0;
    std::string driverFirstName;
    std::string driverLastName;
    /// The path of its doll's template.
    std::string doll;
    std::vector<std::shared_ptr<SoundClip>> shortScreams;
    std::vector<std::shared_ptr<SoundClip>> screams;
    std::vector<std::shared_ptr<SoundClip>> hurtSounds;
};

/// All the characters.
struct DriverInfoSet {
    static void Declare(Fields<DriverInfoSet>& type);
    static const DriverInfoSet& Instance();

    std::vector<std::shared_ptr<DriverInfo>> data;
};

}  // namespace kerfu
