// PLACEHOLDER
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/base/date_time.h"
#include "engine/canvas/sprite.h"

namespace kerfu {

class DownloadCache {
public:
    struct CacheFileInfo {
        DateTime expiry;
    };

    DownloadCache(std::string /*name*/, bool /*useTemporaryCache*/, int /*capacity*/,
                  bool /*encrypt*/) {}

    void FetchText(const std::string& address,
                   std::function<void(std::optional<std::string>)> completion) {
        completion(address.starts_with("res:") ? Resources::ReadText(address.substr(4))
                                               : std::nullopt);
    }

    void FetchSprite(const std::string& address,
                     std::function<void(std::shared_ptr<Sprite>)> callback) {
        callback(address.starts_with("res:") ? Resources::Load<Sprite>(address.substr(4))
                                             : nullptr);
    }

    const CacheFileInfo* GetFileInfo(const std::string& /*name*/, bool /*getHash*/) const {
        return nullptr;
    }
};

}  // namespace kerfu
