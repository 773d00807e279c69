#pragma once

#include "ui/messages/message_records.h"
#include "ui/screens/popup_dialog.h"

namespace kerfu {

class Label;

/// Fills and opens any popup laid out like the template "UI/Dialog". Each option's button reports
/// its index, from 0; a header, a text, a picture and options may each be missing.
class DynamicDialog {
public:
    using ResultCallback = PopupDialog::ResultCallback;

    /// A picture that is either plain ("Image") or a distance field ("SDF").
    class ImageField {
    public:
        /// `root` may be null.
        explicit ImageField(SceneObject* root = nullptr);

        /// Without a sprite the field is hidden.
        void Set(const std::shared_ptr<Sprite>& sprite, float scale, bool isSdf);
        /// Fetches the picture if it has an address.
        void Set(const ImageInfo& info, float scale);
        void Clear() { Set(nullptr, 1, true); }

    private:
        Handle<SceneObject> obj;
        /// Dropped by the next `Set`, which tells a picture that comes late that it is not wanted.
        std::shared_ptr<bool> request;
    };

    explicit DynamicDialog(SceneObject* popup);

    bool IsActive() const { return popupDialog && popupDialog->Object()->IsActiveSelf(); }
    void Hide(int result) { popupDialog->DismissWithResult(result); }

    void Show(const std::string& header, const std::string& message, ResultCallback result,
              const std::vector<std::string>& options);
    void Show(const std::string& header, const std::string& message,
              const std::shared_ptr<Sprite>& image, bool sdf, ResultCallback result,
              const std::vector<std::string>& options);
    void Show(const PopupRecord& popup, ResultCallback onClosedCallback = {});

private:
    struct Option {
        Handle<SceneObject> button;
        Handle<Label> text;
        ImageField image;
    };

    Handle<PopupDialog> popupDialog;
    Handle<SceneObject> headerObj;
    Handle<Label> messageText;
    ImageField messageImg;
    std::vector<Option> buttons;
};

}  // namespace kerfu
