// PLACEHOLDER
#pragma once

#include <functional>
#include <string>

namespace kerfu {

class CloudConfig {
public:
    static void GetCurrent(std::function<void(const CloudConfig*)> callback) { callback(nullptr); }

    std::string xpromoconfigUri;
    std::string translationPatchConfigUri;
};

}  // namespace kerfu
