/*
 * Works out how far the device's clock is from a web server's and keeps the result in a file, so
 * that the last measurement serves from the start until a new one arrives. The update loop asks
 * once the hour is over, and an answer passes through OnServerTime, which stores and saves it.
 */
#include "online/cloud/time_checker.h"

#include "core/global.h"
#include "core/save/marlok_io.h"
#include "core/save/persist.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "online/analytics/analytics.h"
#include "online/http/marlok_http.h"
#include "platform/settings.h"

namespace kerfu {
namespace {

constexpr std::chrono::hours CHECK_INTERVAL(1);

std::string ClockFile() {
    return MarlokIO::TemporaryCachePath() + "/time.dat";
}

// Hands the outcome back, so that a caller can report and return in one expression.
bool ReportUnless(bool succeeded, const char* problem) {
    if (!succeeded) Analytics::LogException(std::runtime_error(problem), false);
    return succeeded;
}

}  // namespace

KERFU_COMPONENT(TimeChecker);

void TimeChecker::Create() {
    Global::instance->Object()->Add<TimeChecker>();
}

void TimeChecker::OnCreate() {
    instance = this;
    LoadData();
    // Due immediately, so the first measurement doesn't wait an hour.
    expiry = Time::UtcNow();
}

void TimeChecker::OnUpdate() {
    if (expiry >= Time::UtcNow()) return;
    // Moved on before the request goes out; otherwise each frame until the answer would send
    // another. A failed request is thus retried after an hour too.
    expiry = Time::UtcNow() + CHECK_INTERVAL;
    GetNistTime(Guarded(this, [this](DateTime serverTime) { OnServerTime(serverTime); }));
}

void TimeChecker::GetNistTime(std::function<void(DateTime)> onResult) {
    const std::string server = Settings::GetString("online.timeServer");
    // Without a configured server onResult is never called, just as with a status other than 200
    // or an unreadable date.
    if (server.empty()) return;
    MarlokHttp::Request({server})->onResponse = [onResult](const MarlokHttp& http) {
        DateTime date;
        if (http.response && http.response->status == HttpResponse::OK &&
            MarlokHttp::TryParseDate(http.response->Header("date").value_or(""), date)) {
            onResult(date);
        }
    };
}

void TimeChecker::OnServerTime(DateTime serverTime) {
    const TimeSpan difference = serverTime - Time::UtcNow();
    const bool isSmall = std::chrono::abs(difference) < std::chrono::seconds(THRESHOLD_IN_SECONDS);
    // The sign tells the direction: a server 300 seconds ahead gives +300 and one 300 behind gives
    // -300. A difference of 90 either way becomes zero, while exactly 120 is kept.
    cachedDifference = isSmall ? TimeSpan() : difference;
    SaveData();
}

bool TimeChecker::LoadData() {
    const auto read = [this](BinaryReader& input) {
        cachedDifference = TimeSpan(input.Read<int64_t>());
        return true;
    };
    // A missing file, as on the first run, gives false without a report; only a file that exists
    // but can't be read is reported.
    return MarlokIO::File::Exists(ClockFile()) &&
           ReportUnless(Persist::LoadDataFromPath(ClockFile(), read, false),
                        "the clock file can't be read");
}

bool TimeChecker::SaveData() const {
    const auto write = [this](BinaryWriter& output) {
        // LoadData reads back the same single 64-bit count, so the two have to change together.
        output.Write<int64_t>(cachedDifference.count());
    };
    return ReportUnless(Persist::SaveDataToPath(ClockFile(), write, false),
                        "the clock file can't be written");
}

}  // namespace kerfu
