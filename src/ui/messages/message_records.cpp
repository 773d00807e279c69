/*
 * Translates a record's texts at the moment they are asked for, and turns a popup's result into
 * calls of its callbacks.
 */
#include "ui/messages/message_records.h"

#include "ui/translation/translation.h"

namespace kerfu {

std::string NotificationRecord::GetTitle() const {
    return Translation::Str(title);
}

std::string NotificationRecord::GetSubTitle() const {
    return Translation::Str(sub);
}

std::string PopupRecord::GetHead() const {
    return Translation::Str(head);
}

std::string PopupRecord::GetBody() const {
    return Translation::Str(body);
}

std::string PopupRecord::GetButtonLabel(size_t index) const {
    // An index past the end gives an empty label, so a caller can fill more buttons than the
    // record has.
    return index < buttons.size() ? Translation::Str(buttons[index].label) : "";
}

void PopupRecord::Conclude(int buttonIndex) const {
    // With two buttons, results of -1 and 2 both go to `onAbort`, as does 0 if the first button
    // has no action.
    if (buttonIndex >= 0 && buttonIndex < std::ssize(buttons) && buttons[buttonIndex].action) {
        buttons[buttonIndex].action();
    } else if (onAbort) {
        onAbort();
    }
    if (onClose) onClose();
}

}  // namespace kerfu
