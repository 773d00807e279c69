/*
 * Runs a popup from opening to result. Show activates the object, and BeginOpening registers it
 * once in the count of active popups and in the pad navigation. Closing with a result goes through
 * BeginClosing, which starts the animation or, without an animator, calls DisableSelf at once.
 * OnDisable then undoes the opening and reports the result. A popup hidden along with its parents
 * passes through there too and has to be told apart.
 */
#include "ui/screens/popup_dialog.h"

#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/scene/fields.h"
#include "ui/input/gamepad.h"
#include "ui/screens/fader.h"

namespace kerfu {
namespace {

constexpr std::string_view CLOSED = "Closed";
/// After the screens.
constexpr int POPUP_ORDER = 100;

/// The popups share one press among themselves, and keep it from everything else.
bool BackPressedForPopups() {
    static int64_t pressFrame = -1;
    // The press can be taken once, so its frame is remembered for the other popups that ask during
    // it.
    if (Gamepad::TakeBackPress()) pressFrame = Time::FrameCount();
    return pressFrame == Time::FrameCount();
}

void Deliver(const std::vector<PopupDialog::ResultCallback>& callbacks, int result) {
    for (const auto& callback : callbacks) callback(result);
}

}  // namespace

KERFU_COMPONENT(PopupDialog);

void PopupDialog::Declare(Fields<PopupDialog>& type) {
    type.Order(POPUP_ORDER)
        .Field("onResult", &PopupDialog::onResult)
        .Field("firstSelected", &PopupDialog::firstSelected)
        .Field("immediateResult", &PopupDialog::immediateResult)
        .Field("dismissIdx", &PopupDialog::dismissIdx)
        .Method("Show", &PopupDialog::Open)
        .Method("Dismiss", &PopupDialog::Dismiss)
        .Method("DismissWithResult", &PopupDialog::DismissWithResult)
        .Method("DisableSelf", &PopupDialog::DisableSelf);
}

void PopupDialog::Show(ResultCallback onClosedCallback) {
    // Callbacks add up: showing an open popup again keeps the earlier ones, and they all hear the
    // same result.
    if (onClosedCallback) onClosed.push_back(std::move(onClosedCallback));
    opening = true;
    closing = false;
    Object()->SetActive(true);
    // Meant for an object that was already active, where activation brings no OnEnable. If
    // OnEnable did run, the counted flag makes this call do nothing.
    if (IsActiveAndEnabled()) BeginOpening();
    if (Animator* animator = ClosingAnimator()) animator->SetBool(CLOSED, false);
}

void PopupDialog::OnEnable() {
    BeginOpening();
}

void PopupDialog::BeginOpening() {
    if (!opening || counted) return;
    counted = true;
    ++numberOfActivePopups;
    openTime = Time::UnscaledNow();
    openFrame = Time::FrameCount();
    pushedNavigation = firstSelected;
    if (pushedNavigation) Gamepad::PushFirstButtonForNavigation(firstSelected);
    onPopupShow.Raise(this);
}

void PopupDialog::OnUpdate() {
    // The press that opened the popup must not also close it.
    if (openFrame != Time::FrameCount() && BackPressedForPopups()) Dismiss();
}

Animator* PopupDialog::ClosingAnimator() const {
    auto* animator = Object()->Get<Animator>();
    return animator && animator->HasController() && animator->IsActiveAndEnabled() ? animator
                                                                                   : nullptr;
}

void PopupDialog::Dismiss() {
    if (!closing) BeginClosing(dismissIdx);
}

void PopupDialog::DismissWithResult(int chosen) {
    if (closing) return;
    // Asked beforehand, because without an animator BeginClosing ends in OnDisable, which has then
    // already delivered the result.
    const bool early = immediateResult && ClosingAnimator();
    BeginClosing(chosen);
    // Emptying the list keeps OnDisable from delivering twice. The onResult calls still wait for
    // the end of the animation.
    if (early) Deliver(std::exchange(onClosed, {}), chosen);
}

void PopupDialog::BeginClosing(int chosen) {
    result = chosen;
    closing = true;
    if (Animator* animator = ClosingAnimator()) {
        animator->SetBool(CLOSED, true);
    } else {
        DisableSelf();
    }
}

void PopupDialog::DisableSelf() {
    closing = true;
    Object()->SetActive(false);
}

void PopupDialog::OnDisable() {
    // All state is settled before any callback runs, since one may open the popup again.
    const bool hasResult = std::exchange(closing, false);
    const int chosen = result;
    const float secondsOpen = Time::UnscaledNow() - openTime;
    if (std::exchange(counted, false)) --numberOfActivePopups;
    if (std::exchange(pushedNavigation, false)) Gamepad::PopFirstButtonForNavigation();
    // A popup that only went to sleep with its screen is still open when that comes back.
    if (Object()->IsActiveSelf() && !hasResult) return;
    // Needed when a parent was switched off during the closing animation: the object itself is
    // still active and would come back with it.
    Object()->SetActive(false);
    opening = false;
    const auto callbacks = std::exchange(onClosed, {});
    if (!hasResult) return;

    // A result of -1 or one past the end makes no call here, yet still reaches the callbacks.
    if (chosen >= 0 && chosen < std::ssize(onResult)) Invoke(onResult[chosen]);
    Deliver(callbacks, chosen);
    onPopupDismiss.Raise(this, chosen, secondsOpen);
}

void PopupDialog::MoveToFront() {
    const auto* canvas = Object()->GetInParents<Canvas>();
    if (!canvas || Object()->Parent() == canvas->Object()) return;
    initialParent = Object()->Parent();
    Object()->SetParent(canvas->Object(), Keep::LocalPose);
    if (Fader::instance && Fader::instance->Object()->Parent() == canvas->Object()) {
        // Takes the fader's place among the siblings, so that a fade can still cover the popup.
        Object()->SetSiblingIndex(Fader::instance->Object()->SiblingIndex());
    }
}

void PopupDialog::ReparentToInitialTransform() {
    if (initialParent) Object()->SetParent(initialParent, Keep::LocalPose);
}

}  // namespace kerfu
