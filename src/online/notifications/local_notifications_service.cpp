/*
 * Keeps the scheduled notifications in step with whether the game is in front. Pausing or quitting
 * clears the schedule and builds a new round, while starting or resuming just clears it. Within a
 * round, eggs and days of absence become requests that all end in ScheduleLocalNotification. It
 * numbers them with a counter that the base CreateLocalNotifications resets.
 */
#include "online/notifications/local_notifications_service.h"

#include "core/global.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "platform/notifications/notification_scheduler.h"
#include "platform/settings.h"
#include "screens/frontend/eggs/reward_chest_manager.h"
#include "ui/translation/translation.h"

namespace kerfu {

KERFU_COMPONENT(LocalNotificationsService);
KERFU_COMPONENT(BraskenLocalNotificationsService);

void LocalNotificationsService::OnStart() {
    NotificationScheduler::Get().SetActivityClassName(Settings::GetString("app.packageId") +
                                                      ".MainActivity");
    ClearLocalNotifications();
}

void LocalNotificationsService::OnApplicationPause(bool paused) {
    paused ? SetLocalNotifications() : ClearLocalNotifications();
}

void LocalNotificationsService::SetLocalNotifications() {
    // Quitting can follow a pause, and the second round must then replace the first instead of
    // adding to it.
    ClearLocalNotifications();
    CreateLocalNotifications();
}

void LocalNotificationsService::ClearLocalNotifications() {
    NotificationScheduler::Get().ClearNotifications();
}

void LocalNotificationsService::CreateGiftNotification(TimeSpan timeTillGift, std::string msg,
                                                       std::string action) {
    // Has to be worked out before `action` is moved away below.
    const bool hasAction = !action.empty();
    ScheduleLocalNotification(
        {hasAction, std::move(action), std::move(msg), Time::UtcNow() + timeTillGift, ""});
}

void LocalNotificationsService::CreateRetentionNotifications(
    const std::vector<int>& daysToRetain, const std::vector<std::string>& messages) {
    for (size_t i = 0; i < daysToRetain.size(); ++i) {
        // Two messages for four days give the indexes 0, 1, 1, 1. With days to cover, `messages`
        // must not be empty, or `at` throws.
        CreateGiftNotification(std::chrono::days(daysToRetain[i]),
                               messages.at(std::min(i, messages.size() - 1)), "");
    }
}

void LocalNotificationsService::ScheduleLocalNotification(
    const LocalPushNotification& notification) {
    // The count is also the identifier, so a round uses 1 to 9, and the tenth request is dropped.
    if (++notificationsCount > MAX_NOTIFICATIONS) return;
    // The request holds a point in time, but the scheduler wants the wait from now on.
    const TimeSpan delay = notification.fireDate - Time::UtcNow();
    NotificationScheduler::Get().SetNotification({
        .id = notificationsCount,
        .delay = std::chrono::duration_cast<std::chrono::milliseconds>(delay),
        .title = Settings::GetString("app.name"),
        .body = notification.alertBody,
        .smallIcon = "marlok_icon",
        .channel = "Notification",
    });
}

void BraskenLocalNotificationsService::Create() {
    Global::instance->Object()->Add<BraskenLocalNotificationsService>();
}

void BraskenLocalNotificationsService::CreateLocalNotifications() {
    LocalNotificationsService::CreateLocalNotifications();
    const auto remindOf = [this](const RewardChest& egg, std::string_view text) {
        if (egg.IsReady()) return;
        CreateGiftNotification(egg.openDate - Time::UtcNow(), Translation::Get(text),
                               Translation::Get("pushnotifications.egg.action"));
    };
    const RewardChestManager& eggs = RewardChestManager::Instance();
    // Earlier requests win the limited places. If the daily egg and six others are waiting, they
    // take seven of the nine, and just the reminders for 5 and 10 days still fit.
    remindOf(*eggs.dailyChest, "pushnotifications.egg.daily");
    for (const auto& egg : eggs.chests) remindOf(*egg, "pushnotifications.egg");
    CreateRetentionNotifications({5, 10, 15, 30},
                                 {Translation::Get("pushnotifications.kerfu.retention.1"),
                                  Translation::Get("pushnotifications.kerfu.retention.2"),
                                  Translation::Get("pushnotifications.kerfu.retention.3"),
                                  Translation::Get("pushnotifications.kerfu.retention.4")});
}

}  // namespace kerfu
