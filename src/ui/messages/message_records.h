#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/math/color.h"

namespace kerfu {

struct Sprite;

// The records of `MarlokMessages`. Their texts are plain, or a translation key behind "t9n:".

struct ImageInfo {
    /// "res:" and a packaged path, or a web address. Empty when there is nothing to fetch.
    std::string url;
    /// It is a signed distance field.
    bool sdf = false;
    /// Used by dynamic dialogs when there is no `url`.
    std::shared_ptr<Sprite> image;
    Color color;
    float scale = 1;
};

struct NotificationRecord {
    enum class Priority { VeryLow, Low, Normal, High, VeryHigh };

    std::string GetTitle() const;
    std::string GetSubTitle() const;
    /// For the producer to call after it has changed fields.
    void OnUpdate() const { onUpdate.Raise(); }
    void OnRemove() const { onRemove.Raise(); }

    std::string id;
    std::function<void()> onTap;
    /// The player closed it, or one of higher priority took its slot.
    std::function<void()> onDismiss;
    /// A tap also removes it.
    bool autoCancel = false;
    /// It can be neither closed nor displaced.
    bool persist = false;
    Priority priority = Priority::Normal;
    std::string title;
    std::string sub;
    ImageInfo icon;
    Event<> onRemove;
    Event<> onUpdate;
};

struct PopupRecord {
    struct ButtonInfo {
        std::string label;
        std::function<void()> action;
        ImageInfo image;
        bool hasImage = false;
    };

    std::string GetHead() const;
    std::string GetBody() const;
    std::string GetButtonLabel(size_t index) const;
    /// Runs that button's action, or `onAbort` when there is none; then `onClose`.
    void Conclude(int buttonIndex) const;

    std::string head;
    std::string body;
    ImageInfo icon;
    std::string templateName;
    std::vector<ButtonInfo> buttons;
    /// Where a pad starts.
    int defaultBtn = 0;
    std::function<void()> onAbort;
    std::function<void()> onClose;
};

struct BannerRecord {
    std::string id;
    std::string templateName;
    std::map<std::string, std::any> data;
    std::map<std::string, ImageInfo> images;
    std::map<std::string, Color> colors;
    std::function<void()> action;
};

}  // namespace kerfu
