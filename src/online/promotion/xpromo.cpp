/*
 * Holds one promotion read from a downloaded document and turns it into a notification and a
 * popup. The first Instance call runs Load, which goes from the configuration to the document and
 * hands its record to Set. Set checks the record before it changes a field, and raises
 * onUpdatedInfo for the new texts and again when the icon fetch ends. Tapping the notification
 * leads to ShowOffer, whose buttons report the player's choice.
 */
#include "online/promotion/xpromo.h"

#include <nlohmann/json.hpp>

#include "engine/base/date_text.h"
#include "engine/base/time.h"
#include "online/analytics/analytics.h"
#include "online/cache/download_cache.h"
#include "online/config/cloud_config.h"
#include "online/json_members.h"
#include "platform/device.h"
#include "ui/messages/marlok_messages.h"
#include "ui/translation/date_format.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

constexpr int RECORD_VERSION = 1;
constexpr const char* NO_MESSAGE = "XXX";

DownloadCache& Cache() {
    static DownloadCache cache("xpromo", true, -1, false);
    return cache;
}

bool IsReadable(const Json& record) {
    const Json* version = FindMember(record, "version");
    // A record without a version passes; version 2 or the text "1" doesn't.
    return !version || (version->is_number() && *version <= RECORD_VERSION);
}

/// A document may name a store page, but not make the player's mail program write for it.
bool IsWebOrStoreAddress(const std::string& address) {
    return IsOpenableAddress(address) && !address.starts_with("mailto:");
}

PopupRecord::ButtonInfo OfferButton(std::string_view key, std::function<void()> action) {
    PopupRecord::ButtonInfo button;
    button.label = Translation::Get(key);
    button.action = std::move(action);
    return button;
}

}  // namespace

XPromo& XPromo::Instance() {
    static XPromo promo;
    static bool started = false;
    // The flag is set before Load runs, so a callback that arrives during it and calls Instance
    // doesn't start a second load.
    if (!std::exchange(started, true)) promo.Load();
    return promo;
}

void XPromo::Load() {
    // The callbacks hold a bare `this`, so the object has to outlive them, as the static one in
    // Instance does.
    CloudConfig::GetCurrent([this](const CloudConfig* config) {
        if (!config || config->xpromoconfigUri.empty()) return;
        Cache().FetchText(config->xpromoconfigUri, [this](const std::optional<std::string>& text) {
            const Json document = ParseJson(text.value_or("")).value_or(Json());
            if (const Json* record = FindMember(document, "ANDROID")) Set(*record);
        });
    });
}

void XPromo::Set(const Json& dict) {
    // A missing date becomes the epoch and so counts as available, but a date that can't be parsed
    // rejects the record.
    const auto date = ParseIsoDate(TextMember(dict, "available_date", "1970-01-01"));
    if (!IsReadable(dict) || !date || !IsWebOrStoreAddress(TextMember(dict, "url"))) return;
    // Empty text and values of another type count as missing too. Returning before the first
    // assignment leaves an earlier record whole.
    for (const char* required : {"game_name", "analytics_tag", "icon_url"}) {
        if (TextMember(dict, required).empty()) return;
    }

    url = TextMember(dict, "url");
    game = TextMember(dict, "game_name");
    studio = TextMember(dict, "studio_name", "Marlok Games");
    analyticsTag = TextMember(dict, "analytics_tag");
    iconURL = TextMember(dict, "icon_url");
    promoImageURL = TextMember(dict, "promo_image_url");
    availableDate = *date;
    // A "body_msg" serves both cases and wins over the separate messages; the placeholder is used
    // when neither key exists.
    availableMsg = TextMember(dict, "body_msg", TextMember(dict, "available_msg", NO_MESSAGE));
    unavailableMsg = TextMember(dict, "body_msg", TextMember(dict, "unavailable_msg", NO_MESSAGE));
    onUpdatedInfo.Raise();

    // Before the fetch, which may answer at once: listeners act only on a loaded record.
    loaded = true;
    Cache().FetchSprite(iconURL, [this](std::shared_ptr<Sprite> sprite) {
        xPromoSprite = std::move(sprite);
        onUpdatedInfo.Raise();
    });
}

bool XPromo::Available() const {
    return availableDate == DateTime::UnixEpoch() || availableDate < Time::UtcNow();
}

void XPromo::FillNotification(NotificationRecord& note) const {
    const std::string when = Available() ? Translation::Get("date.now") : LongDate(availableDate);
    note.id = "PLAY_XPROMO";
    note.title = game;
    note.sub = "t9n:notification.expand";
    note.icon = {};
    note.icon.url = iconURL;
    note.persist = false;
    // The text is fixed now, with the date as worded at this moment, while ShowOffer chooses its
    // buttons at the tap.
    note.onTap = [this, body = Translation::Format(BodyMsg(), game, when)] { ShowOffer(body); };
}

void XPromo::ShowOffer(const std::string& body) const {
    PopupRecord popup;
    popup.head = game;
    popup.body = body;
    // The large picture is optional, but Set insists on an icon, so a loaded record has something
    // to show.
    popup.icon.url = promoImageURL.empty() ? iconURL : promoImageURL;
    if (Available()) {
        const auto decline = [this] { Analytics::NotificationOffer(analyticsTag, false); };
        const auto accept = [this] {
            Analytics::NotificationOffer(analyticsTag, true);
            Device::Get().OpenAddress(url);
        };
        popup.buttons = {OfferButton("startscreen.xPromotion.no", decline),
                         OfferButton("startscreen.xPromotion.yes", accept)};
    } else {
        popup.buttons = {OfferButton("popup.okay", [] {})};
    }
    MarlokMessages::ShowPopup(popup);
}

}  // namespace kerfu
