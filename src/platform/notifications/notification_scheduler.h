#pragma once

#include <chrono>
#include <string>

#include "platform/service.h"

namespace kerfu {

/// Shows notifications while the game is not running.
class NotificationScheduler : public Service<NotificationScheduler> {
public:
    struct Notification {
        int id = 0;
        std::chrono::milliseconds delay{};
        std::string title;
        std::string body;
        std::string smallIcon;
        std::string channel;
    };

    /// What a tap on a notification opens.
    virtual void SetActivityClassName(const std::string& name) = 0;
    virtual void ClearNotifications() = 0;
    virtual void SetNotification(const Notification& notification) = 0;
};

}  // namespace kerfu
