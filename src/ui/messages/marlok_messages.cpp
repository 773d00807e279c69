/*
 * Holds the app's notifications in one list, in the order of adding, and tells listeners when one
 * is added or removed. Readers get a copy of the list, so they can add or remove while they walk
 * it. The records themselves are shared, not copied.
 */
#include "ui/messages/marlok_messages.h"

#include <algorithm>

#include "online/cache/download_cache.h"

namespace kerfu {
namespace {

constexpr int IMAGE_CACHE_CAPACITY = 100;

std::vector<MarlokMessages::NotificationPtr> notifications;

// The search reads the id through each stored pointer, so a null must not get into the list.
auto FindNotification(std::string_view id) {
    return std::ranges::find(notifications, id, &NotificationRecord::id);
}

}  // namespace

void MarlokMessages::AddNotification(NotificationPtr note) {
    if (const auto known = FindNotification(note->id); known != notifications.end()) {
        *known = std::move(note);
        // The new record keeps the old one's place, and no event is raised.
        return;
    }
    notifications.push_back(note);
    notificationAdded.Raise(std::move(note));
}

void MarlokMessages::RemoveNotification(std::string id) {
    const NotificationPtr note = GetNotification(id);
    if (!note) return;
    // Listeners are told while the record is still in the list. The local pointer keeps it alive,
    // and erasing by value still works if a listener has changed the list.
    note->OnRemove();
    std::erase(notifications, note);
    notificationRemoved.Raise();
}

MarlokMessages::NotificationPtr MarlokMessages::GetNotification(std::string_view id) {
    const auto found = FindNotification(id);
    return found == notifications.end() ? nullptr : *found;
}

std::vector<MarlokMessages::NotificationPtr> MarlokMessages::GetNotifications(bool prioritize) {
    std::vector<NotificationPtr> list = notifications;
    // The sort is stable: Low A, High B, Low C gives B, A, C.
    if (prioritize) std::ranges::stable_sort(list, std::greater(), &Notification::priority);
    return list;
}

std::vector<BannerRecord> MarlokMessages::GetBanners() {
    std::vector<Banner> list;
    for (const auto& [id, banner] : banners) list.push_back(banner);
    return list;
}

DownloadCache& MarlokMessages::ImageCache() {
    // Made at the first call and shared from then on.
    static DownloadCache cache("images", false, IMAGE_CACHE_CAPACITY, false);
    return cache;
}

}  // namespace kerfu
