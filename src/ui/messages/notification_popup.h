#pragma once

#include <array>

#include "ui/messages/message_records.h"
#include "ui/screens/popup_dialog.h"

namespace kerfu {

class UIRect;

/// Shows a popup record with up to three buttons, whose results are 1, 2 and 3.
class NotificationPopup : public PopupDialog {
public:
    void Show(const PopupRecord& popup);

private:
    static constexpr size_t BUTTON_COUNT = 3;

    struct Offsets {
        Vec2 min;
        Vec2 max;
    };

    void FindParts();
    void ShowButtons(const PopupRecord& popup);
    void ShowPicture(const std::shared_ptr<Sprite>& sprite, const ImageInfo& icon);

    std::array<Handle<Button>, BUTTON_COUNT> buttons;
    Handle<UIRect> textBox;
    Handle<UIRect> imageFrame;
    /// As laid out, with room for a picture.
    Offsets textBoxOffsets;
    Offsets imageFrameOffsets;
    /// Tells a picture that comes late whether it is still wanted.
    int showings = 0;
};

}  // namespace kerfu
