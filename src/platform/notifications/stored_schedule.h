#pragma once

#include <filesystem>

#include "platform/notifications/notification_scheduler.h"

namespace kerfu {

/// Nothing on a desktop wakes a game that has quit, so the schedule is only written down: one line
/// for each notification, with its id, UTC time, title and body between tabs.
class StoredSchedule : public NotificationScheduler {
public:
    explicit StoredSchedule(std::filesystem::path file) : file(std::move(file)) {}

    void SetActivityClassName(const std::string&) override {}
    void ClearNotifications() override;
    void SetNotification(const Notification& notification) override;

private:
    std::filesystem::path file;
};

}  // namespace kerfu
