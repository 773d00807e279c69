/*
 * Shows a popup record in a fixed layout with a header, a text, a picture and three buttons. The
 * first `Show` finds the parts and records their layout; each one then fills in the texts and
 * buttons, hides the picture, and opens the dialog. A picture with an address is fetched through
 * the shared cache and laid out when it comes, provided that no other record has been shown since.
 */
#include "ui/messages/notification_popup.h"

#include <fmt/core.h>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"
#include "online/cache/download_cache.h"
#include "ui/graphics/sdf_image.h"
#include "ui/messages/marlok_messages.h"

namespace kerfu {

KERFU_COMPONENT(NotificationPopup);

void NotificationPopup::FindParts() {
    textBox = Object()->Require<UIRect>("Dialog/Body/Text");
    imageFrame = Object()->Require<UIRect>("Dialog/Body/Image");
    // Must be read before the first `ShowPicture`, which overwrites these offsets.
    textBoxOffsets = {textBox->OffsetMin(), textBox->OffsetMax()};
    imageFrameOffsets = {imageFrame->OffsetMin(), imageFrame->OffsetMax()};
    Listen(Object()->Require<Button>("Dialog/Header/Close")->onClick,
           &NotificationPopup::ReparentToInitialTransform);
    for (size_t i = 0; i < BUTTON_COUNT; ++i) {
        buttons[i] = Object()->Require<Button>(fmt::format("Dialog/Button{}", i));
        Listen(buttons[i]->onClick, [this, i] {
            ReparentToInitialTransform();
            // Results start at 1 and `Show` takes the 1 off again: the first button gives 1, which
            // concludes the record with index 0. A result of 0 would become -1 and run `onAbort`.
            DismissWithResult(static_cast<int>(i) + 1);
        });
    }
}

void NotificationPopup::Show(const PopupRecord& popup) {
    // `textBox` is unset until the parts are found, so the listeners are attached just once.
    if (!textBox) FindParts();
    MoveToFront();
    Object()->Require<Label>("Dialog/Header/HeaderText")->SetText(popup.GetHead());
    textBox->Object()->GetInChildren<Label>()->SetText(popup.GetBody());
    ShowButtons(popup);

    // Until a picture arrives the text takes the layout without one, and nothing is left of the
    // previous record's picture.
    ShowPicture(nullptr, popup.icon);
    // Counted even when there is nothing to fetch, so that an older fetch is outdated too. A
    // picture asked for in showing 1 is dropped if it comes during showing 2.
    const int showing = ++showings;
    if (!popup.icon.url.empty()) {
        MarlokMessages::ImageCache().FetchSprite(
            popup.icon.url,
            Guarded(this, [this, showing, icon = popup.icon](std::shared_ptr<Sprite> sprite) {
                if (showing == showings) ShowPicture(sprite, icon);
            }));
    }
    PopupDialog::Show([popup](int chosen) { popup.Conclude(chosen - 1); });
}

void NotificationPopup::ShowButtons(const PopupRecord& popup) {
    const size_t count = std::min(popup.buttons.size(), BUTTON_COUNT);
    for (size_t i = 0; i < BUTTON_COUNT; ++i) {
        buttons[i]->Object()->GetInChildren<Label>()->SetText(popup.GetButtonLabel(i));
        buttons[i]->Object()->SetActive(i < count);
        Object()->Require(fmt::format("Dialog/Buttons/Anchor{}", i))->SetActive(i < count);
    }
    // A negative default turns into a huge number here, fails the comparison below and falls back
    // to the first button, as does one past the last shown.
    const auto preferred = static_cast<size_t>(popup.defaultBtn);
    firstSelected = buttons[preferred < count ? preferred : 0];
}

void NotificationPopup::ShowPicture(const std::shared_ptr<Sprite>& sprite, const ImageInfo& icon) {
    // With a picture both boxes return to their recorded layout; without one the text box drops
    // the offsets that made room for it.
    const Offsets text = sprite ? textBoxOffsets : Offsets{};
    const Offsets frame = sprite ? imageFrameOffsets : Offsets{Vec2(1), Vec2(1)};
    textBox->SetOffsets(text.min, text.max);
    imageFrame->SetOffsets(frame.min, frame.max);
    for (const bool sdf : {false, true}) {
        auto* image = imageFrame->Object()->Require<Image>(sdf ? "SDFImage" : "Image");
        // Both images are given the sprite and the colour, but at most the one of the matching
        // kind is enabled.
        image->SetEnabled(sprite && sdf == icon.sdf);
        image->SetSprite(sprite);
        image->SetColor(icon.color);
    }
}

}  // namespace kerfu
