/*
 * Puts the popup in front whenever it is enabled, and returns it to its former parent when a
 * result is chosen or the close button is clicked.
 */
#include "ui/screens/egg_payment_popup.h"

#include "engine/canvas/controls/button.h"
#include "engine/scene/fields.h"
#include "ui/messages/message_records.h"

namespace kerfu {

KERFU_COMPONENT(EggPaymentPopup);

void EggPaymentPopup::Declare(Fields<EggPaymentPopup>& type) {
    type.Extends<PopupDialog>()
        .Field("closeButton", &EggPaymentPopup::closeButton)
        .Method("DismissWithResult", &EggPaymentPopup::DismissWithResult);
}

void EggPaymentPopup::OnCreate() {
    if (closeButton) Listen(closeButton->onClick, &EggPaymentPopup::ReparentToInitialTransform);
}

void EggPaymentPopup::OnEnable() {
    PopupDialog::OnEnable();
    MoveToFront();
}

void EggPaymentPopup::Show(const PopupRecord& popup) {
    // Results count from 1 and the record's buttons from 0, so result 2 concludes with 1 and
    // result 0 with -1.
    Show([popup](int chosen) { popup.Conclude(chosen - 1); });
}

void EggPaymentPopup::DismissWithResult(int chosen) {
    PopupDialog::DismissWithResult(chosen);
    ReparentToInitialTransform();
}

}  // namespace kerfu
