/*
 * Fills a popup's header, text, picture and option buttons, then opens it. The constructor looks
 * up the parts once and tolerates most of them being absent. The three `Show` overloads narrow
 * down to the one with a sprite, which resets the pictures and opens the popup; the record
 * overload adds its own pictures afterwards. A picture with an address arrives later through the
 * shared image cache, and is shown if its field has not been set again meanwhile.
 */
#include "ui/messages/dynamic_dialog.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "online/cache/download_cache.h"
#include "ui/messages/marlok_messages.h"

namespace kerfu {
namespace {

void ShowInField(SceneObject* field, const std::shared_ptr<Sprite>& sprite, float scale,
                 bool isSdf) {
    if (!field) return;
    // Both images get the sprite and the scale, but just the one of the matching kind is enabled,
    // so a field can switch kinds between two pictures.
    for (const bool sdf : {false, true}) {
        auto* image = field->Find<Image>(sdf ? "SDF" : "Image");
        if (!image) continue;
        image->SetEnabled(sdf == isSdf);
        image->SetSprite(sprite);
        image->Object()->SetLocalScale(Vec3(scale));
    }
    field->SetActive(sprite != nullptr);
}

void ShowText(SceneObject* part, const std::string& text) {
    if (!part) return;
    part->SetActive(!text.empty());
    // The part may have been made inactive just above, and a plain search could miss its label.
    if (auto* label = part->GetInChildren<Label>(Search::IncludeInactive)) label->SetText(text);
}

}  // namespace

DynamicDialog::ImageField::ImageField(SceneObject* root) : obj(root) {
    Clear();
}

void DynamicDialog::ImageField::Set(const std::shared_ptr<Sprite>& sprite, float scale,
                                    bool isSdf) {
    // The fetch callback holds a weak pointer to this, so dropping it here makes an earlier fetch
    // that is still under way expire.
    request = nullptr;
    ShowInField(obj, sprite, scale, isSdf);
}

void DynamicDialog::ImageField::Set(const ImageInfo& info, float scale) {
    // Shows the local image, or hides the field until the fetched one comes. It also drops the old
    // request, so it must run before the new one is made.
    Set(info.url.empty() ? info.image : nullptr, scale, info.sdf);
    if (info.url.empty() || !obj) return;
    // The value of the bool is not read; what counts is whether it still exists.
    request = std::make_shared<bool>();
    MarlokMessages::ImageCache().FetchSprite(info.url,
                                             [field = obj, wanted = std::weak_ptr(request), scale,
                                              sdf = info.sdf](std::shared_ptr<Sprite> sprite) {
                                                 if (!wanted.expired())
                                                     ShowInField(field, sprite, scale, sdf);
                                             });
}

DynamicDialog::DynamicDialog(SceneObject* popup) : popupDialog(popup->Require<PopupDialog>()) {
    SceneObject* root = popup->Find("Margins/Dialog");
    // The margins around the dialog are optional, but one of the two layouts must be there.
    if (!root) root = popup->Require("Dialog");
    headerObj = root->Find("Header");
    messageText = root->Find<Label>("Content/Text");
    messageImg = ImageField(root->Find("Content/ImageField"));
    SceneObject* options = root->Find("Options");
    if (!options) return;
    // The order in which the buttons are found decides which option each one shows.
    for (const Button* button : options->GetAllInChildren<Button>()) {
        SceneObject* object = button->Object();
        buttons.push_back(
            {object, object->GetInChildren<Label>(), ImageField(object->Find("ImageField"))});
    }
}

void DynamicDialog::Show(const std::string& header, const std::string& message,
                         ResultCallback result, const std::vector<std::string>& options) {
    Show(header, message, nullptr, false, std::move(result), options);
}

void DynamicDialog::Show(const std::string& header, const std::string& message,
                         const std::shared_ptr<Sprite>& image, bool sdf, ResultCallback result,
                         const std::vector<std::string>& options) {
    ShowText(headerObj, header);
    if (messageText) ShowText(messageText->Object(), message);
    messageImg.Set(image, 1, sdf);
    if (!buttons.empty()) buttons.front().button->Parent()->SetActive(!options.empty());
    // With three buttons and two options, the third button is hidden. Options beyond the last
    // button are not shown.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i < options.size()) buttons[i].text->SetText(options[i]);
        buttons[i].button->SetActive(i < options.size());
        // Removes a picture left by an earlier popup and cancels its fetch if that is still
        // running.
        buttons[i].image.Clear();
    }
    popupDialog->Show(std::move(result));
}

void DynamicDialog::Show(const PopupRecord& popup, ResultCallback onClosedCallback) {
    std::vector<std::string> options;
    for (size_t i = 0; i < popup.buttons.size(); ++i) options.push_back(popup.GetButtonLabel(i));
    // The record is captured by copy, as the popup may close long after the caller's own is gone.
    // Its actions run before the caller's callback.
    const auto onResult = [popup, onClosedCallback](int result) {
        popup.Conclude(result);
        if (onClosedCallback) onClosedCallback(result);
    };
    Show(popup.GetHead(), popup.GetBody(), onResult, options);

    // The pictures must follow the call above, which clears the picture fields.
    messageImg.Set(popup.icon, popup.icon.scale);
    for (size_t i = 0; i < std::min(buttons.size(), popup.buttons.size()); ++i) {
        if (popup.buttons[i].hasImage) buttons[i].image.Set(popup.buttons[i].image, 1);
    }
}

}  // namespace kerfu
