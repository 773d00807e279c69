#pragma once

#include <string>

#include "platform/service.h"

namespace kerfu {

/// What to share. Empty parts are left out.
struct ShareRequest {
    std::string subject;
    std::string text;
    std::string filePath;
};

/// Offers something to the player's other apps.
class ShareSheet : public Service<ShareSheet> {
public:
    virtual void Open(const ShareRequest& request) = 0;
};

}  // namespace kerfu
