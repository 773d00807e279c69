/*
 * Fetches remote values in the background and reads them as typed settings. Setup starts Fetch on
 * the Global object, which must exist, and Refresh calls Setup once expiry has passed. After a
 * successful fetch the values are activated and onRefresh is raised; after a failure retryDelay
 * decides the next attempt. The typed getters go through GetConfigValue and return the fallback
 * when a text cannot be parsed.
 */
#include "core/remote/cloud_settings.h"

#include <fmt/core.h>

#include "core/global.h"
#include "core/util/marlok_string.h"
#include "engine/base/time.h"
#include "platform/remote_settings.h"

namespace kerfu {
namespace {

using namespace std::chrono_literals;
using State = RemoteSettings::Request::State;

constexpr auto FETCH_INTERVAL = 15min;
constexpr auto MAX_CACHE_AGE = 3min;
constexpr auto FIRST_RETRY_DELAY = 1min;
constexpr float FETCH_PATIENCE_SECONDS = 10;
constexpr float ACTIVATION_SECONDS = 10;

DateTime expiry;
std::chrono::minutes retryDelay = FIRST_RETRY_DELAY;
std::string instanceId;

Routine FetchValues() {
    const auto request = RemoteSettings::Get().Fetch(MAX_CACHE_AGE);
    co_await RealSeconds(FETCH_PATIENCE_SECONDS);
    // Looked at once after the full wait, so a fetch still running counts as failed.
    if (request->state != State::Succeeded) {
        expiry = Time::UtcNow() + retryDelay;
        // Failures in a row wait 1, 3, 9 and then 15 minutes, since 27 is capped.
        retryDelay = std::min(3 * retryDelay, FETCH_INTERVAL);
        co_return;
    }
    RemoteSettings::Get().Activate();
    co_await RealSeconds(ACTIVATION_SECONDS);
    CloudSettings::onRefresh.Raise();
    retryDelay = FIRST_RETRY_DELAY;
}

Routine FetchInstanceId() {
    const auto request = RemoteSettings::Get().RefreshInstallationToken();
    while (request->state == State::Running) co_await EndOfFrame();
    const auto spelled = [&](State state) { return request->state == state ? "True" : "False"; };
    instanceId = request->state == State::Succeeded
                     ? request->result
                     : fmt::format("Cancelled: {} Faulted: {}", spelled(State::Cancelled),
                                   spelled(State::Failed));
}

Routine Fetch() {
    co_await FetchValues();
    if (instanceId.empty()) co_await FetchInstanceId();
}

}  // namespace

void CloudSettings::Setup() {
    Global::instance->StartRoutine(Fetch());
    // Set at once so that the next Refresh does not start a second fetch while this one runs.
    expiry = Time::UtcNow() + FETCH_INTERVAL;
}

void CloudSettings::Refresh() {
    if (HasExpired()) Setup();
}

bool CloudSettings::HasExpired() {
    return Time::UtcNow() >= expiry;
}

int CloudSettings::GetInt(std::string_view key, int fallback) {
    const std::string text = GetString(key, "");
    if (const auto whole = MarlokString::ParseInt(text)) return *whole;
    // A text such as "2.7" is no whole number and ends as 2.
    const auto real = MarlokString::ParseFloat(text);
    return real ? TruncateToInt(*real) : fallback;
}

float CloudSettings::GetFloat(std::string_view key, float fallback) {
    return MarlokString::ParseFloat(GetString(key, "")).value_or(fallback);
}

std::string CloudSettings::GetString(std::string_view key, std::string_view fallback) {
    return GetConfigValue(key).value_or(std::string(fallback));
}

bool CloudSettings::GetBoolean(std::string_view key, bool fallback) {
    // Case does not matter: "TRUE" and "1" are true, while "yes" gives the fallback.
    const std::string text = MarlokString::ToLower(GetString(key, ""));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return fallback;
}

std::optional<std::string> CloudSettings::GetConfigValue(std::string_view key) {
    // A key "egg-time" is looked up as "egg_time".
    return RemoteSettings::Get().Value(MarlokString::Replace(key, '-', '_'));
}

const std::string& CloudSettings::InstanceId() {
    return instanceId;
}

}  // namespace kerfu
