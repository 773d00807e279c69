#pragma once

#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/json.h"

namespace kerfu {

struct NotificationRecord;
struct Sprite;

/// The one other game of the maker that this game advertises.
class XPromo {
public:
    /// The first use starts loading the record.
    static XPromo& Instance();

    void Load();
    /// Takes over a record, unless it is too new or lacks something.
    void Set(const Json& dict);

    bool Available() const;
    const std::string& BodyMsg() const { return Available() ? availableMsg : unavailableMsg; }
    void FillNotification(NotificationRecord& note) const;

    /// The record or its icon changed.
    Event<> onUpdatedInfo;

    /// Remote text: open it only through `Device::OpenAddress`.
    std::string url;
    std::string game;
    std::string studio;
    std::string analyticsTag;
    std::string iconURL;
    std::string promoImageURL;
    /// The epoch stands for no date.
    DateTime availableDate = DateTime::UnixEpoch();
    std::string availableMsg;
    std::string unavailableMsg;
    bool loaded = false;
    /// Null until the icon has come, and when it couldn't.
    std::shared_ptr<Sprite> xPromoSprite;

private:
    void ShowOffer(const std::string& body) const;
};

}  // namespace kerfu
