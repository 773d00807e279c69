/*
 * Puts the game together for a desktop run: folders and resource roots come first, then settings,
 * then one desktop implementation behind each platform interface, then the scene list.
 * SetUpUnattendedGame wraps the same path with a fixed clock and seed, and afterwards puts a
 * scripted device in place. The installed services and the storage folders are process-wide state,
 * so set-up has to finish before LaunchGame asks for a scene. A Profile decides where saves,
 * caches, pictures, the analytics log and the notification list go.
 */
#include "app/game_setup.h"

#include "core/android/toast.h"
#include "engine/assets/resources.h"
#include "engine/base/memory.h"
#include "engine/base/storage.h"
#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "missions/games_service/board_display.h"
#include "online/http/marlok_http.h"
#include "platform/analytics/logged_analytics.h"
#include "platform/desktop/bounded_log.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/desktop_bridge.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_remote_settings.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/stand_in_ads.h"
#include "platform/games/local_games_service.h"
#include "platform/notifications/stored_schedule.h"
#include "platform/scripted_device.h"
#include "platform/settings.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

// Noon on a fixed day, so that unattended runs begin at the same moment whatever the real date is.
constexpr CivilTime UNATTENDED_START = {.year = 2027, .month = 3, .day = 10, .hour = 12};

// Handed to the share sheet as its callback. An empty `copy` means that nothing was saved and
// selects the failure text.
void ReportSharedCopy(const std::optional<std::filesystem::path>& copy) {
    using android::widget::Toast;
    Toast::ShowText(copy ? Translation::Format("share.saved", copy->string())
                         : Translation::Get("share.failed"),
                    Toast::LENGTH_LONG);
}

void InstallLocalAnalytics(const Profile& profile) {
    // Both callbacks hold a share of the log, which therefore lives for as long as either of them
    // is kept.
    const auto log = std::make_shared<BoundedLog>(profile.data / "analytics.log");
    InstallLoggedAnalytics([log](const std::string& line) { log->Write(line); },
                           [log] { log->Flush(); });
}

void InstallDesktopServices(const Profile& profile) {
    Device::Install<DesktopDevice>();
    AndroidBridge::Install<DesktopBridge>();
    RemoteSettings::Install<DesktopRemoteSettings>();
    ShareSheet::Install<DesktopShareSheet>(profile.pictures, ReportSharedCopy);
    HttpClient::Install<CurlHttpClient>();
    MarlokHttpCert::Init();
    AdSdk::Install<StandInAds>();
    GamesService::Install<LocalGamesService>(BoardDisplay::Show);
    NotificationScheduler::Install<StoredSchedule>(profile.data / "notifications.txt");
    InstallLocalAnalytics(profile);
}

}  // namespace

Profile Profile::OfUser() {
    return {UserDataFolder(), UserCacheFolder(), UserPicturesFolder()};
}

Profile Profile::In(const std::filesystem::path& folder) {
    return {folder / "data", folder / "cache", folder / "pictures"};
}

void SetUpGame(const Profile& profile) {
    KeepLargeBlocksApart();
    Storage::dataFolder = profile.data;
    Storage::cacheFolder = profile.cache;
    Resources::AddRoot(InstallationFolder() / "content");
    Resources::AddRoot(InstallationFolder() / "resources");
    Settings::Load();
    // Comes after the folders, roots and settings, so that a service can already read them while
    // it is being constructed.
    InstallDesktopServices(profile);
    Scenes::SetList({"Scenes/Startup", "Scenes/Run", "Scenes/Cave", "Scenes/Bridge"});
}

ScriptedDevice& SetUpUnattendedGame(const Profile& profile, uint64_t seed) {
    // Clock and seed are fixed before the common set-up, so that any time or chance used during it
    // is repeatable too.
    Time::UseVirtualClock(DateTime::FromCivil(UNATTENDED_START));
    Random::Seed(seed);
    SetUpGame(profile);
    // Has to follow SetUpGame, which installs a DesktopDevice; in the other order that one would
    // be installed last.
    return Device::Install<ScriptedDevice>();
}

void LaunchGame() {
    // Index 0 is "Scenes/Startup" in the list given by SetUpGame, so that entry must stay first.
    Scenes::Load(0);
}

}  // namespace kerfu
