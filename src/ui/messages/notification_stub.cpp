/*
 * Shows one notification record at a time and passes clicks on to it. Show subscribes to the
 * record's two events and activates the object; OnEnable and later updates fill in the texts and
 * the icon. Removal of the record and Clear both let go of it before the object is deactivated,
 * because OnDisable takes an empty notification as the sign that the slot is free and raises
 * onRemoved.
 */
#include "ui/messages/notification_stub.h"

#include "engine/animation/animator.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "online/cache/download_cache.h"
#include "ui/messages/marlok_messages.h"
#include "ui/translation/translation.h"

namespace kerfu {

KERFU_COMPONENT(NotificationStub);

void NotificationStub::OnCreate() {
    image = Object()->Require<Image>("Root/Image");
    sdfImage = Object()->Require<Image>("Root/SDFImage");
    defaultImageSprite = image->GetSprite();
    Listen(Object()->Require<Button>("Root")->onClick, &NotificationStub::OnSelected);
    Listen(Object()->Require<Button>("Root/Close")->onClick, [this] { Dismiss(true); });
}

void NotificationStub::OnEnable() {
    ListenWhileEnabled(Translation::onUpdateTranslationTable,
                       &NotificationStub::RefreshTranslations);
    // Fills the slot with a record that Show stored, or that changed, while the object was
    // inactive.
    OnNotificationUpdated();
}

void NotificationStub::OnDisable() {
    image->SetSprite(defaultImageSprite);
    sdfImage->SetSprite(nullptr);
    // A slot hidden along with its parents still holds its record, and so is not reported as free.
    if (!notification) onRemoved.Raise(this);
}

void NotificationStub::Show(std::shared_ptr<NotificationRecord> note) {
    notification = std::move(note);
    removal = notification->onRemove.Subscribe([this] { OnNotificationRemoved(); });
    updates = notification->onUpdate.Subscribe([this] { OnNotificationUpdated(); });
    // An object that is already active gets no OnEnable from the call below, so it is refreshed
    // here.
    if (Object()->IsActive()) OnNotificationUpdated();
    Object()->SetActive(true);
    if (auto* animator = Object()->Get<Animator>()) {
        // A trigger still pending from the previous record would otherwise start to close the new
        // one.
        animator->ResetTrigger("Dismiss");
        animator->SetTrigger("Appear");
    }
}

void NotificationStub::OnNotificationUpdated() {
    if (!notification || !IsActiveAndEnabled()) return;
    const ImageInfo& icon = notification->icon;
    const Handle<Image> currentImage = icon.sdf ? sdfImage : image;
    currentImage->SetColor(icon.color);
    // With a download due, both images stay hidden until the callback enables one of them.
    image->SetEnabled(icon.url.empty());
    sdfImage->SetEnabled(false);
    RefreshTranslations();
    Object()->Require("Root/Close")->SetActive(!notification->persist);
    if (icon.url.empty()) return;

    MarlokMessages::ImageCache().FetchSprite(
        icon.url,
        Guarded(this, [this, currentImage, shown = notification](std::shared_ptr<Sprite> sprite) {
            // The slot may have moved on to another record during the download, whose icon a late
            // sprite must not replace.
            if (notification != shown) return;
            if (sprite) currentImage->SetSprite(std::move(sprite));
            // A distance-field image that never got a sprite would be a blank square.
            (currentImage->GetSprite() ? currentImage : image)->SetEnabled(true);
        }));
}

void NotificationStub::RefreshTranslations() {
    if (!notification) return;
    Object()->Require<Label>("Root/Text")->SetText(notification->GetTitle());
    Object()->Require<Label>("Root/TapText")->SetText(notification->GetSubTitle());
}

void NotificationStub::Dismiss(bool removeNotification) {
    // This copy keeps the record alive and comparable while the calls below may empty the slot or
    // refill it.
    const auto note = notification;
    if (!note || note->persist) return;
    if (note->onDismiss) note->onDismiss();
    if (removeNotification) MarlokMessages::RemoveNotification(note->id);
    // Also when the registry has meanwhile replaced the record by another of the same id.
    if (notification == note) note->OnRemove();
}

void NotificationStub::OnSelected() {
    const auto note = notification;
    onSelected.Raise(this);
    if (!note) return;
    if (note->onTap) note->onTap();
    if (note->autoCancel) MarlokMessages::RemoveNotification(note->id);
}

void NotificationStub::OnNotificationRemoved() {
    ReleaseNotification();
    if (auto* animator = Object()->Get<Animator>(); animator && IsActiveAndEnabled()) {
        animator->ResetTrigger("Appear");
        animator->SetTrigger("Dismiss");
    } else {
        Object()->SetActive(false);
    }
}

void NotificationStub::Clear() {
    ReleaseNotification();
    Object()->SetActive(false);
}

void NotificationStub::ReleaseNotification() {
    // Without this, an old record could still refresh or close the slot after another has taken
    // it.
    removal.Reset();
    updates.Reset();
    notification = nullptr;
}

void NotificationStub::EnableInteraction(bool enable) {
    for (const char* path : {"Root", "Root/Close"}) {
        Object()->Require<Button>(path)->SetInteractable(enable);
    }
}

}  // namespace kerfu
