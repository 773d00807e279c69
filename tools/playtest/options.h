#pragma once

#include <cstdint>
#include <string>

namespace kerfu::playtest {

/// The command line.
struct Options {
    uint64_t seed = 0;
    std::string profile;
    std::string size = "1280x720";
    bool render = false;
    std::string quality;
    std::string language = "en";
    std::string audio;
    /// A scene file to start in, in place of the start-up scene.
    std::string scene;
    /// A further folder of resources, searched first.
    std::string resources;
    std::string script;
};

}  // namespace kerfu::playtest
