#include "platform/notifications/stored_schedule.h"

#include <fstream>

#include "engine/base/date_text.h"
#include "engine/base/time.h"

namespace kerfu {

void StoredSchedule::ClearNotifications() {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

void StoredSchedule::SetNotification(const Notification& notification) {
    // Not worth waiting for the disk: this runs whenever the window loses the focus.
    std::ofstream(file, std::ios::app)
        << notification.id << '\t' << IsoDateTime(Time::UtcNow() + notification.delay) << '\t'
        << notification.title << '\t' << notification.body << '\n';
}

}  // namespace kerfu
