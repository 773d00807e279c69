#pragma once

#include "ui/screens/popup_dialog.h"

namespace kerfu {

struct PopupRecord;

/// The offer to skip an egg's hatch timer. While open it sits directly under its canvas.
class EggPaymentPopup : public PopupDialog {
public:
    static void Declare(Fields<EggPaymentPopup>& type);

    using PopupDialog::Show;
    /// Result 1 is the record's first button.
    void Show(const PopupRecord& popup);
    void DismissWithResult(int chosen);

    Handle<Button> closeButton;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace kerfu
