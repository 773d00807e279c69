/*
 * Keeps a fixed set of slots filled from the notification registry. The first fill waits for
 * `OnStart`; later ones come on enabling, when a notification is added, or a short delay after a
 * slot closes. `stubsShown` lists the occupied slots from top to bottom. When no slot is free, one
 * of lower priority is dismissed, and the check that follows its removal can bring in the waiting
 * notification.
 */
#include "ui/messages/notification_area.h"

#include <ranges>

#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"
#include "ui/messages/marlok_messages.h"
#include "ui/messages/notification_stub.h"

namespace kerfu {
namespace {

/// Real seconds.
constexpr float HINT_INTERVAL = 7;

}  // namespace

KERFU_COMPONENT(NotificationArea);

void NotificationArea::Declare(Fields<NotificationArea>& type) {
    type.Field("refillDelay", &NotificationArea::refillDelay)
        .Method("EnableInteraction", &NotificationArea::EnableInteraction);
}

void NotificationArea::OnCreate() {
    SceneObject* root = Object()->Require("Root");
    for (NotificationStub* stub :
         root->GetAllInChildren<NotificationStub>(Search::IncludeInactive)) {
        notifications.emplace_back(stub);
        Listen(stub->onRemoved, &NotificationArea::OnStubRemoved);
        // Nothing sets the flag back, so one selection ends the hints for the life of this
        // component.
        Listen(stub->onSelected, [this](NotificationStub*) { userInteracted = true; });
    }
}

void NotificationArea::OnEnable() {
    // The first enabling comes before `OnStart`, which does the first fill itself after clearing
    // the slots.
    if (hasStarted) CheckNotifications();
    ListenWhileEnabled(MarlokMessages::notificationAdded, [this](const auto& notification) {
        // What is added before the start needs no handling here, since `OnStart` reads the whole
        // registry.
        if (hasStarted) AddStub(notification);
    });
}

void NotificationArea::OnStart() {
    hasStarted = true;
    for (NotificationStub* stub : notifications) stub->Clear();
    CheckNotifications();
}

void NotificationArea::OnDisable() {
    // The list is emptied before the stubs are cleared, so a removal reported meanwhile finds
    // nothing in `OnStubRemoved` and schedules no refill.
    for (NotificationStub* stub : std::exchange(stubsShown, {})) {
        if (stub) stub->Clear();
    }
}

void NotificationArea::OnUpdate() {
    UpdateHint();
    if (bCheckNotifications && Time::Now() > refillTime) {
        bCheckNotifications = false;
        CheckNotifications();
    }
}

void NotificationArea::CheckNotifications() {
    for (const auto& notification : MarlokMessages::GetNotifications(true)) {
        const bool shown = std::ranges::any_of(stubsShown, [&](const NotificationStub* stub) {
            return stub->Notification() == notification;
        });
        // The list runs from high to low priority, so once one finds no free slot, the rest need
        // not be tried.
        if (!shown && !AddStub(notification)) return;
    }
}

bool NotificationArea::AddStub(const std::shared_ptr<NotificationRecord>& notification) {
    const auto free = std::ranges::find_if(notifications, [](const NotificationStub* stub) {
        return !stub->Object()->IsActiveSelf();
    });
    if (free == notifications.end()) {
        // The slot is not filled here; that is left to a later check.
        DisplaceBelow(notification->priority);
        return false;
    }
    stubsShown.push_back(*free);
    PositionStubs();
    (*free)->Show(notification);
    return true;
}

void NotificationArea::DisplaceBelow(NotificationRecord::Priority priority) {
    NotificationStub* lowest = nullptr;
    // Lowering `priority` at each match leaves the least important stub, and going from the bottom
    // picks the lowest slot among equals. For a new Normal over High, Low, Low, the third is
    // dismissed; if none is below the new one, nothing happens.
    for (NotificationStub* stub : stubsShown | std::views::reverse) {
        if (!stub->Notification() || stub->Notification()->priority >= priority) continue;
        lowest = stub;
        priority = stub->Notification()->priority;
    }
    if (lowest) lowest->Dismiss(false);
}

void NotificationArea::PositionStubs() {
    float slot = 0;
    for (NotificationStub* stub : stubsShown) {
        UIRect& rect = UIRect::Of(*stub->Object());
        // Puts the middle of each slot half a height below its top edge: with a height of 100, at
        // -50, -150 and -250.
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, -rect.Size().y * (0.5f + slot++)});
    }
}

void NotificationArea::OnStubRemoved(NotificationStub* stub) {
    // A stub that is not in the list has no slot to give up.
    if (std::erase(stubsShown, stub) == 0) return;
    userInteracted = true;
    PositionStubs();
    bCheckNotifications = true;
    // Each closing moves the time on: with a delay of 0.15, closings at 10.0 and 10.1 lead to one
    // refill after 10.25.
    refillTime = Time::Now() + refillDelay;
}

void NotificationArea::UpdateHint() {
    if (stubsShown.empty() || userInteracted) return;
    timeSinceNotificationAppeared += Time::UnscaledDelta();
    if (timeSinceNotificationAppeared <= HINT_INTERVAL) return;
    // Starting over repeats the hint at the same interval until the player interacts. The count
    // stands still while no stub is shown.
    timeSinceNotificationAppeared = 0;
    if (auto* tapHint = Object()->Get<Animator>()) tapHint->SetTrigger("ShowHint");
}

void NotificationArea::EnableInteraction(bool enable) {
    for (NotificationStub* stub : notifications) stub->EnableInteraction(enable);
}

}  // namespace kerfu
