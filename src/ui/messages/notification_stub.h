#pragma once

#include "engine/scene/component.h"
#include "ui/messages/message_records.h"

namespace kerfu {

class Image;

/// One slot of the notification area. Its "Dismiss" animation ends by deactivating its object.
class NotificationStub : public Component {
public:
    /// Null while the slot is free or closing.
    const std::shared_ptr<NotificationRecord>& Notification() const { return notification; }

    void Show(std::shared_ptr<NotificationRecord> note);
    /// Unless it is removed, the record stays in the registry and comes back when there is room.
    void Dismiss(bool removeNotification);
    /// Hides the slot at once, and lets go of its record.
    void Clear();
    void EnableInteraction(bool enable);

    /// The slot has emptied and is hidden.
    Event<NotificationStub*> onRemoved;
    Event<NotificationStub*> onSelected;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnNotificationUpdated();
    void OnNotificationRemoved();
    void OnSelected();
    void RefreshTranslations();
    void ReleaseNotification();

    Handle<Image> image;
    Handle<Image> sdfImage;
    std::shared_ptr<Sprite> defaultImageSprite;
    std::shared_ptr<NotificationRecord> notification;
    Subscription removal;
    Subscription updates;
};

}  // namespace kerfu
