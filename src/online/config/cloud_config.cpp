/*
 * Obtains the signed master document, keeps the last valid one in memory and judges from it
 * whether this version may go on. GetCurrent looks in memory, then at the stored copy, then asks
 * the network through Refresh. Each text passes through Adopt, the one place that sets the current
 * configuration. The version check starts from GetCurrent and may fetch a second document, which
 * JudgeVersion reads.
 */
#include "online/config/cloud_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/time.h"
#include "online/cache/download_cache.h"
#include "online/config/marlok_key.h"
#include "online/http/marlok_connectivity.h"
#include "online/http/marlok_http.h"
#include "online/json_members.h"
#include "platform/settings.h"

namespace kerfu {
namespace {

using Result = CloudConfig::VersionCheckResult;

constexpr const char* MASTER_ENTRY = "master";
constexpr const char* UPDATE_ENTRY = "update";
constexpr const char* DEFAULT_DOCUMENT = "kerfu-brasken/master.json";

// Holds nothing but a configuration that was valid, or no value before the first.
std::optional<CloudConfig> current;

/// Lets no forged master document replace the stored one.
struct ConfigCache : DownloadCache {
    // The capacity of -1 means no limit, so neither document can push the other out.
    ConfigCache() : DownloadCache("config", false, -1, true) {
        acceptDownload = [](const std::string& filename, const MarlokHttp& http) {
            return filename != MASTER_ENTRY || CloudConfig(http.text.value_or("")).valid;
        };
    }
};

// Built on first use, so the folder isn't indexed before something needs it.
DownloadCache& Cache() {
    static ConfigCache cache;
    return cache;
}

// A text that isn't valid leaves the current configuration in place, so an older one goes on
// serving.
bool Adopt(const std::optional<std::string>& text) {
    CloudConfig config(text.value_or(""));
    if (config.valid) current = config;
    return config.valid;
}

const CloudConfig* Current() {
    return current ? &*current : nullptr;
}

// A missing list contains nothing. If the system is called "Android" and the version is 1.4, both
// "1.4" and "Android 1.4" match, so a list can name a version for one platform alone.
bool ListContainsOurVersion(const Json* versions) {
    const std::string version = Settings::GetString("app.version");
    const std::string withPlatform = Device::Get().OperatingSystem() + " " + version;
    return versions && std::ranges::any_of(*versions, [&](const Json& item) {
               const std::string text = item.is_string() ? item.get<std::string>() : ToText(item);
               return text == version || text == withPlatform;
           });
}

Result JudgeVersionLists(const Json& lists) {
    const Json* newest = FindMember(lists, "current");
    const Json* whitelisted = FindMember(lists, "whitelisted");
    const Json* blacklisted = FindMember(lists, "blacklisted");
    for (const Json* list : {newest, whitelisted, blacklisted}) {
        // One malformed list makes the whole file count for nothing, rather than locking players
        // out.
        if (list && !list->is_array()) return Result::Valid;
    }
    if (ListContainsOurVersion(newest)) return Result::Valid;
    if (ListContainsOurVersion(blacklisted)) return Result::Blacklisted;
    // Take version 1.4 with only 1.5 current and no blacklist. Without a whitelist, or with 1.4 on
    // it, an update is required; with a whitelist of just 1.3, version 1.4 counts as blacklisted.
    const bool tolerated = !whitelisted || ListContainsOurVersion(whitelisted);
    return tolerated ? Result::UpdateRequired : Result::Blacklisted;
}

}  // namespace

CloudConfig::CloudConfig(std::string_view txt) {
    const auto payload = ParseJson(MarlokKey::GetVerifiedString(txt).value_or(""));
    valid = payload && payload->is_object();
    if (!valid) return;
    const auto text = [&](const char* key) { return TextMember(*payload, key); };
    uri = text("uri");
    // The newer key wins when present, and the older one is its fallback.
    updateRequiredUri = TextMember(*payload, "updateRequired2", text("updateRequired"));
    bundleRootUri = text("bundleRoot");
    imageShareText = text("imageShareText");
    loadingScreenConfigUri = text("loadingScreenConfig");
    translationPatchConfigUri = text("translationPatchConfig");
    missionsConfigUri = text("missionsConfig");
    xpromoconfigUri = text("xpromoconfig");
    messagesLocalFolderUri = text("messagesFolder");
    messagesGlobalFolderUri = text("messagesFolderGlobal");
    // The expiry comes from the cache entry, not from the document. That works because the cache
    // stores an answer's headers before it hands over the text.
    if (const auto* entry = Cache().GetFileInfo(MASTER_ENTRY, false)) expiry = entry->expiry;
}

bool CloudConfig::HasExpired() {
    return !current || Time::UtcNow() >= current->expiry;
}

// An expired copy in memory leads to a refresh. A stored copy is adopted even when expired, since
// its uri tells the refresh where to go.
void CloudConfig::GetCurrent(Callback callback) {
    if (current) return HasExpired() ? Refresh(std::move(callback)) : callback(Current());
    Cache().FetchCachedText(MASTER_ENTRY, [callback](const std::optional<std::string>& text) {
        // After a successful Adopt there is a current configuration, so the second call takes the
        // first branch and can't come back here.
        Adopt(text) ? GetCurrent(callback) : Refresh(callback);
    });
}

void CloudConfig::Refresh(Callback callback) {
    const std::string address = current && !current->uri.empty()
                                    ? current->uri
                                    : MarlokConnectivity::StorageAddress(DEFAULT_DOCUMENT);
    // With nowhere to ask, the caller gets what there is, which may be null.
    if (address.empty()) return callback(Current());
    // This goes through the cache, so a copy that is still fresh there answers without the
    // network.
    Cache().FetchText(MASTER_ENTRY, address, [callback](const std::optional<std::string>& text) {
        // A stored copy that no longer verifies would otherwise be served for as long as it is
        // fresh.
        if (!Adopt(text)) Cache().RemoveFile(MASTER_ENTRY);
        // If the text was no good, this is still the earlier configuration, or null if there was
        // none.
        callback(Current());
    });
}

void CloudConfig::CheckUpdateRequired(std::function<void(Result)> shouldUpdate) {
    GetCurrent([shouldUpdate](const CloudConfig* config) {
        const std::string address = config ? config->updateRequiredUri : "";
        if (address.empty()) return shouldUpdate(Result::Valid);
        // The word itself is the verdict, with nothing to download.
        if (address == "true") return shouldUpdate(Result::UpdateRequired);
        Cache().FetchText(UPDATE_ENTRY, address, [shouldUpdate](const auto& text) {
            shouldUpdate(JudgeVersion(text.value_or("")));
        });
    });
}

// Accepts three forms: an object with lists, an array of the versions that may run, or a bare
// true. With ["1.4", "1.5"], version 1.4 is valid and 1.3 needs an update, and an empty array
// demands one of everybody. Text that doesn't parse becomes a JSON null, which is none of these
// and so counts as valid.
Result CloudConfig::JudgeVersion(std::string_view versionFile) {
    const Json file = ParseJson(versionFile).value_or(Json());
    if (file.is_object()) return JudgeVersionLists(file);
    const bool outdated = file.is_array() ? !ListContainsOurVersion(&file) : file == true;
    return outdated ? Result::UpdateRequired : Result::Valid;
}

}  // namespace kerfu
