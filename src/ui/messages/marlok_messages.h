#pragma once

#include "ui/messages/message_records.h"

namespace kerfu {

class DownloadCache;

/// The notifications that the cave shows, and the way to ask whichever screen listens for a popup.
class MarlokMessages {
public:
    using Notification = NotificationRecord;
    using Popup = PopupRecord;
    using Banner = BannerRecord;
    using ImageInfo = kerfu::ImageInfo;
    using NotificationPtr = std::shared_ptr<Notification>;

    /// Silently replaces a record with the same id.
    static void AddNotification(NotificationPtr note);
    static void RemoveNotification(std::string id);
    /// Null when there is none.
    static NotificationPtr GetNotification(std::string_view id);
    /// In the order of adding; with `prioritize`, the highest priority first.
    static std::vector<NotificationPtr> GetNotifications(bool prioritize);

    /// Without a listener the popup is dropped.
    static void ShowPopup(const Popup& popup) { showPopup.Raise(popup); }
    static std::vector<Banner> GetBanners();

    /// Serves every picture that a record gives by address.
    static DownloadCache& ImageCache();

    static inline Event<NotificationPtr> notificationAdded;
    static inline Event<> notificationRemoved;
    static inline Event<const Popup&> showPopup;
    static inline std::map<std::string, Banner> banners;
};

}  // namespace kerfu
