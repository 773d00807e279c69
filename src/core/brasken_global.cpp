/*
 * Starts the app-wide services when the Global object is created, and supplies the store links and
 * the notifications that come from code. OnCreate runs the start-up sequence once; ad units, keys
 * and store identifiers are taken from Settings, which must be loaded by then. The promotion
 * notification is a single shared object that RefreshXPromo fills again whenever the promotion or
 * the translations change.
 */
#include "core/brasken_global.h"

#include "core/game_manager.h"
#include "core/quality/quality_manager.h"
#include "core/remote/cloud_settings.h"
#include "core/save/game_data.h"
#include "engine/scene/fields.h"
#include "missions/games_service/game_center_gpgs_manager.h"
#include "online/ads/ad_configuration.h"
#include "online/ads/ad_mediation.h"
#include "online/ads/ads_debugger.h"
#include "online/ads/banner_ad.h"
#include "online/ads/interstitial_ad.h"
#include "online/ads/open_ad.h"
#include "online/analytics/marlok_apps_flyer.h"
#include "online/analytics/marlok_crashlytics.h"
#include "online/config/cloud_config.h"
#include "online/notifications/local_notifications_service.h"
#include "online/promotion/xpromo.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "replay/brasken_replay_manager.h"
#include "ui/input/gamepad.h"
#include "ui/messages/marlok_messages.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

constexpr int GAMES_BETWEEN_ADS = 2;
constexpr int SECONDS_BETWEEN_ADS = 60;

// Null until the first loaded promotion is posted, then kept so that later refreshes change that
// same notification.
MarlokMessages::NotificationPtr xpromoNotification;

void PostUpdateNotification() {
    auto note = std::make_shared<MarlokMessages::Notification>();
    note->id = "UPDATE_REQUIRED";
    // The texts are looked up once, at posting, in the language in use at that moment.
    note->title = Translation::Get("updatenag.title");
    note->sub = Translation::Get("updatenag.desc");
    note->icon.url = "res:Common/NotificationIcons/kerfubrasken_xpromo";
    note->persist = true;
    note->priority = MarlokMessages::Notification::Priority::VeryHigh;
    note->onTap = BraskenGlobal::GoToStore;
    MarlokMessages::AddNotification(std::move(note));
}

void ConfigureAds() {
    AdsDebugger::getText = AdConfiguration::GetAdsDebugText;
    // Both limits become 2, the first-time one included; the time limits below are likewise the
    // same 60 seconds for both cases.
    AdConfiguration::maximumGames = AdConfiguration::maximumGamesFirstTime = GAMES_BETWEEN_ADS;
    AdConfiguration::minimumSeconds = 0;
    AdConfiguration::maximumSeconds = SECONDS_BETWEEN_ADS;
    AdConfiguration::maximumSecondsFirstTime = SECONDS_BETWEEN_ADS;
    // Answers true every time, whatever the player owns or has done.
    const auto interstitialsAreOff = [] { return true; };
    AdConfiguration::Setup(GameManager::MuteGame, GameManager::UnmuteGame, interstitialsAreOff, {});

    AdMediation::sdkKey = Settings::GetString("ads.sdkKey");
    AdMediation::secondaryNetworkKey = Settings::GetString("ads.secondaryNetworkKey");
    AdMediation::rewardedAdUnitId = Settings::GetString("ads.rewardedUnit");
    InterstitialAd::interstitialAdUnitId = Settings::GetString("ads.interstitialUnit");
    BannerAd::bannerAdUnitId = Settings::GetString("ads.bannerUnit");
    OpenAd::openAdUnitId = Settings::GetString("ads.appOpenUnit");
}

}  // namespace

KERFU_COMPONENT(BraskenGlobal);

void BraskenGlobal::Create() {
    // The check on `instance` keeps a second scene from starting all the services again.
    if (!instance) SceneObject::Create("Global")->Add<BraskenGlobal>();
}

void BraskenGlobal::OnCreate() {
    // The base class is set up first, before any of the services below.
    Global::OnCreate();
    DesignAnalytics::Get().Initialize();
    MarlokCrashlytics::Create();
    QualityManager::Create();
    Gamepad::Create();
    ConfigureAds();
    BraskenReplayManager::Create();
    MarlokAppsFlyer::Setup(Settings::GetString("attribution.developerKey"),
                           Settings::GetString("app.storeId"),
                           Settings::GetString("app.packageId"));
    GameCenter_GPGSManager::Create();
    CloudSettings::Setup();
    // Uses `instance` to register its listeners, so it cannot run before the component exists.
    CodedNotifications();
    GameData::StartSession();
    BraskenLocalNotificationsService::Create();
}

std::string BraskenGlobal::StorePageOf(const std::string& packageId) {
    const std::string page = Settings::GetString("app.storePage");
    if (page.empty()) return "";
    // Appends to a query that is already there. With package "a.b", "page" becomes "page?id=a.b"
    // and "page?x=1" becomes "page?x=1&id=a.b".
    const char* separator = page.find('?') == std::string::npos ? "?" : "&";
    return page + separator + "id=" + packageId;
}

void BraskenGlobal::GoToStore() {
    const std::string page = StorePageOf(Settings::GetString("app.packageId"));
    if (!page.empty()) Device::Get().OpenAddress(page);
}

void BraskenGlobal::CodedNotifications() {
    // New promotion data and a new translation table both change the notification's text, so
    // either one triggers a refresh. The direct call below covers a promotion that is loaded
    // already.
    instance->Listen(XPromo::Instance().onUpdatedInfo, RefreshXPromo);
    instance->Listen(Translation::onUpdateTranslationTable, RefreshXPromo);
    RefreshXPromo();
    CloudConfig::CheckUpdateRequired([](CloudConfig::VersionCheckResult result) {
        using enum CloudConfig::VersionCheckResult;
        // A blacklisted version is locked, while one that merely needs an update gets a
        // notification. Other results change nothing.
        if (result == Blacklisted) GameManager::gameVersionLocked = true;
        if (result == UpdateRequired) PostUpdateNotification();
    });
}

void BraskenGlobal::RefreshXPromo() {
    const XPromo& promo = XPromo::Instance();
    // Nothing is posted for a promotion that has not loaded; the onUpdatedInfo listener gives it
    // another chance.
    if (!promo.loaded) return;
    const bool isNew = !xpromoNotification;
    if (isNew) xpromoNotification = std::make_shared<MarlokMessages::Notification>();
    // Filled before it is added, so the list never receives a blank entry. Later calls only
    // announce the change, which avoids a duplicate.
    promo.FillNotification(*xpromoNotification);
    isNew ? MarlokMessages::AddNotification(xpromoNotification) : xpromoNotification->OnUpdate();
}

}  // namespace kerfu
