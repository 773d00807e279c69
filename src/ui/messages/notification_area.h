#pragma once

#include "engine/scene/component.h"
#include "ui/messages/message_records.h"

namespace kerfu {

class NotificationStub;

/// Shows the registry's notifications, the most important first, in the slots below "Root".
class NotificationArea : public Component {
public:
    static void Declare(Fields<NotificationArea>& type);

    /// From top to bottom.
    const std::vector<Handle<NotificationStub>>& StubsShown() const { return stubsShown; }
    void EnableInteraction(bool enable);

    /// Seconds from a slot's closing until it is filled again.
    float refillDelay = 0.15f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void CheckNotifications();
    /// False when there was no free slot; then it makes room if it can.
    bool AddStub(const std::shared_ptr<NotificationRecord>& notification);
    void DisplaceBelow(NotificationRecord::Priority priority);
    void PositionStubs();
    void UpdateHint();
    void OnStubRemoved(NotificationStub* stub);

    std::vector<Handle<NotificationStub>> notifications;
    std::vector<Handle<NotificationStub>> stubsShown;
    bool hasStarted = false;
    bool userInteracted = false;
    bool bCheckNotifications = false;
    float refillTime = 0;
    float timeSinceNotificationAppeared = 0;
};

}  // namespace kerfu
