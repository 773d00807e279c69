#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace kerfu {

/// Schedules reminders when the game goes to the background or quits, and cancels them when it
/// comes back. A subclass says which.
class LocalNotificationsService : public Component {
public:
    /// Further requests of a round are dropped.
    static constexpr int MAX_NOTIFICATIONS = 9;

    /// This platform shows only the body.
    struct LocalPushNotification {
        bool hasAction = false;
        std::string alertAction;
        std::string alertBody;
        DateTime fireDate;
        std::string soundName;
    };

    void SetLocalNotifications();
    void ClearLocalNotifications();
    /// This platform needs no permission.
    void RegisterForNotifications() {}

protected:
    /// Starts a round; an override calls this first.
    virtual void CreateLocalNotifications() { notificationsCount = 0; }

    void CreateGiftNotification(TimeSpan timeTillGift, std::string msg, std::string action);
    /// With fewer messages than days, the last one repeats.
    void CreateRetentionNotifications(const std::vector<int>& daysToRetain,
                                      const std::vector<std::string>& messages);
    void ScheduleLocalNotification(const LocalPushNotification& notification);

    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SetLocalNotifications(); }

private:
    int notificationsCount = 0;
};

/// This game's reminders: the daily egg, the eggs that are hatching, and a long absence.
class BraskenLocalNotificationsService : public LocalNotificationsService {
public:
    /// Adds it to the app-wide object.
    static void Create();

private:
    void CreateLocalNotifications() override;
};

}  // namespace kerfu
