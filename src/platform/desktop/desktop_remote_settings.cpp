/*
 * Keeps two sets of values: `fetched` from the latest document, and `active`, which Value reads. A
 * fetch replaces only the first, so the game's values stay the same until Activate copies them
 * over and saves them for the next launch. A local document completes the request at once, while a
 * download completes it from a routine some frames later.
 */
#include "platform/desktop/desktop_remote_settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/base/storage.h"
#include "engine/base/time.h"
#include "platform/http/http_client.h"
#include "platform/settings.h"

namespace kerfu {
namespace {

constexpr const char* TOKEN_PREFERENCE = "installation-token";
constexpr size_t TOKEN_SIZE = 16;
constexpr float DOWNLOAD_TIMEOUT_SECONDS = 20;

std::filesystem::path ActiveValuesFile() {
    return Storage::cacheFolder / "remote-settings.json";
}

}  // namespace

// Without a readable file from an earlier run both sets start empty. `fetchTime` stays unset, so
// saved values don't keep the first fetch from happening.
DesktopRemoteSettings::DesktopRemoteSettings()
    : fetched(Parse(ReadTextFile(ActiveValuesFile())).value_or(Values())), active(fetched) {}

std::shared_ptr<const RemoteSettings::Request> DesktopRemoteSettings::Fetch(TimeSpan maxAge) {
    auto request = std::make_shared<Request>();
    const std::string source = Settings::GetString("remoteSettings.source");
    // With a `maxAge` of an hour, a fetch ten minutes after the last success reads nothing and
    // succeeds. A failure sets no time, so the next call tries again.
    if (fetchTime && Time::UtcNow() - *fetchTime < maxAge) {
        request->state = Request::State::Succeeded;
    } else if (IsWebAddress(source)) {
        Routines::Start(Download(source, request));
    } else {
        // No source counts as an empty object, which succeeds with no values. An absolute path
        // takes the place of the data folder when joined to it.
        Complete(*request, source.empty() ? "{}" : ReadTextFile(Storage::dataFolder / source));
    }
    return request;
}

// The parameters are taken by value because the routine goes on after Fetch has returned, when
// references to its locals would dangle.
Routine DesktopRemoteSettings::Download(std::string address, std::shared_ptr<Request> request) {
    HttpRequest get;
    get.uri = std::move(address);
    const std::unique_ptr<HttpTransfer> transfer = HttpClient::Get().Start(std::move(get));
    const float deadline = Time::UnscaledNow() + DOWNLOAD_TIMEOUT_SECONDS;
    while (!transfer->Result()) {
        // The abort doesn't end the loop. It runs on until the transfer gives its result, which is
        // then read like any other.
        if (Time::UnscaledNow() > deadline) transfer->Abort();
        co_await NextFrame();
    }
    // A failed transfer has an empty body, which is no document.
    Complete(*request, std::string(AsText(transfer->Result()->body)));
}

// A document that can't be parsed leaves the earlier values and their time as they were.
void DesktopRemoteSettings::Complete(Request& request, const std::optional<std::string>& document) {
    auto values = Parse(document);
    request.state = values ? Request::State::Succeeded : Request::State::Failed;
    if (!values) return;
    fetched = std::move(*values);
    fetchTime = Time::UtcNow();
}

void DesktopRemoteSettings::Activate() {
    if (active == fetched) return;
    active = fetched;
    // Should this fail, the next launch only starts with older values.
    std::ignore = ReplaceFile(ActiveValuesFile(), AsBytes(ToText(Json(active))));
}

std::optional<std::string> DesktopRemoteSettings::Value(const std::string& key) const {
    const auto found = active.find(key);
    return found == active.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<const RemoteSettings::Request> DesktopRemoteSettings::RefreshInstallationToken() {
    // The token is made once and then kept in the preferences, so later calls return the same one.
    // Its 16 bytes give 32 hexadecimal digits.
    if (Preferences::GetString(TOKEN_PREFERENCE).empty()) {
        Preferences::SetString(TOKEN_PREFERENCE, ToHex(SecureRandomBytes(TOKEN_SIZE)));
    }
    return std::make_shared<Request>(
        Request{Request::State::Succeeded, Preferences::GetString(TOKEN_PREFERENCE)});
}

std::optional<DesktopRemoteSettings::Values> DesktopRemoteSettings::Parse(
    const std::optional<std::string>& document) {
    const auto json = ParseJson(document.value_or(""));
    if (!json || !json->is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : json->items()) {
        // Strings lose their quotes and everything else keeps its JSON form: {"a": "x", "b": 5}
        // gives "x" and "5".
        values[key] = value.is_string() ? value.get<std::string>() : ToText(value);
    }
    return values;
}

}  // namespace kerfu
