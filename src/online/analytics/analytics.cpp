/*
 * Fans each event out to engine analytics, mobile analytics, attribution and design analytics, in
 * the form each one takes: typed fields, renamed mobile parameters or plain texts. The KVP getters
 * do the conversions. OpenScreen builds on LogEvent with file-wide state: the last two screens and
 * the time the current one opened, which a pause listener moves forward so that paused time isn't
 * counted.
 */
#include "online/analytics/analytics.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/util/marlok_string.h"
#include "engine/base/time.h"
#include "engine/math/scalar.h"
#include "online/analytics/marlok_apps_flyer.h"
#include "platform/analytics/analytics_services.h"

namespace kerfu {
namespace {

using KVP = Analytics::KVP;

/// A screen that is left sooner was only passed through.
constexpr std::chrono::milliseconds MIN_SCREEN_TIME(250);

std::optional<std::string> lastScreen;
// The screen before lastScreen; "nil" is what gets reported until there has been one.
std::string lastScreen2 = "nil";
DateTime lastScreenTime;
DateTime pauseTime;

void LastScreenPauseStatusChecker(bool paused) {
    const DateTime now = Time::UtcNow();
    if (paused) {
        pauseTime = now;
    } else if (now > pauseTime) {
        // Shifts the opening time by the length of the pause. Opened at 0 s, paused at 10 and
        // resumed at 40, a screen counts as opened at 30, so leaving it at 45 reports 15 s.
        lastScreenTime = lastScreenTime + (now - pauseTime);
    }
}

std::string MobileName(std::string_view name) {
    return MarlokString::Replace(name, '-', '_');
}

MobileAnalytics::Parameters::value_type MobileParameter(const KVP& pair) {
    const std::string name = MobileName(pair.key);
    if (pair.GetType() == KVP::Type::STRING) return {name, pair.GetString()};
    if (pair.GetType() == KVP::Type::FLOAT) return {name, double{pair.GetFloat()}};
    // Booleans end up here too, as 1 or 0.
    return {name, int64_t{pair.GetInt()}};
}

}  // namespace

std::string KVP::GetString() const {
    // Spelled out because fmt would write "true" and "false" in lower case.
    if (GetType() == Type::BOOLEAN) return GetBool() ? "True" : "False";
    return std::visit([](const auto& value) { return fmt::to_string(value); }, obj);
}

int KVP::GetInt() const {
    // An integer skips the detour through float, which would round large values: 16777217 would
    // come back as 16777216.
    return GetType() == Type::INTEGER ? std::get<int>(obj) : RoundToInt(GetFloat());
}

float KVP::GetFloat() const {
    if (const auto* real = std::get_if<float>(&obj)) return *real;
    if (const auto* whole = std::get_if<int>(&obj)) return static_cast<float>(*whole);
    if (const auto* flag = std::get_if<bool>(&obj)) return *flag ? 1 : 0;
    return MarlokString::ParseFloat(std::get<std::string>(obj)).value_or(0);
}

bool KVP::GetBool() const {
    const auto* text = std::get_if<std::string>(&obj);
    // Among texts only "true" counts, in any case; the text "1" is false although the integer 1 is
    // true.
    return text ? MarlokString::ToLower(*text) == "true" : GetFloat() != 0;
}

void Analytics::LogEvent(Text name, std::initializer_list<KVP> pairs) {
    CustomFields fields;
    MobileAnalytics::Parameters parameters;
    Attribution::Values texts;
    for (const KVP& pair : pairs) {
        fields.emplace_back(pair.key, pair.obj);
        parameters.push_back(MobileParameter(pair));
        texts.emplace_back(pair.key, pair.GetString());
    }
    EngineAnalytics::Get().CustomEvent(name, fields);
    MobileAnalytics::Get().LogEvent(MobileName(name), parameters);
    MarlokAppsFlyer::Event(name, texts);
    DesignAnalytics::Get().DesignEvent(name, fields);
}

void Analytics::Flush() {
    EngineAnalytics::Get().Flush();
}

void Analytics::LogException(const std::exception& exception, bool /*isFatal*/) {
    CrashReporter::Get().LogException(exception);
}

void Analytics::OpenScreen(Text screenName) {
    const DateTime now = Time::UtcNow();
    if (!lastScreen) {
        pauseTime = now;
        // lastScreen is never emptied again, so this subscribes once.
        GameManager::onApplicationPause.Subscribe(LastScreenPauseStatusChecker).Detach();
    } else {
        const TimeSpan spent = now - lastScreenTime;
        if (screenName == *lastScreen || spent <= MIN_SCREEN_TIME) return;
        // Opening A, B, then C reports A with previous "nil" and next B, then B with previous A
        // and next C. The names may shift only after the event has read them. timeSpent drops
        // fractions: 2.9 s is sent as 2.
        LogEvent("Screen", {{"name", *lastScreen},
                            {"timeSpent", static_cast<int>(spent / std::chrono::seconds(1))},
                            {"previous", lastScreen2},
                            {"next", screenName}});
        lastScreen2 = *lastScreen;
    }
    lastScreen = screenName;
    lastScreenTime = now;
}

}  // namespace kerfu
