/*
 * Converts between a count of ticks and calendar fields, leaving the rules of the calendar to
 * std::chrono. FromCivil and the operators that move a date end in FromTicks, whose clamp keeps
 * the count from 0 to MAX_TICKS.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <cmath>

namespace kerfu {
namespace {

using namespace std::chrono;

constexpr sys_days FIRST_DAY = year(1) / January / 1;
constexpr TimeSpan LONGEST(DateTime::MAX_TICKS);

sys_days DayOf(int64_t ticks) {
    return FIRST_DAY + floor<days>(TimeSpan(ticks));
}

}  // namespace

double ToSeconds(TimeSpan span) {
    return duration<double>(span).count();
}

TimeSpan FromSeconds(double seconds) {
    // The clamp below would let not-a-number through, and it has no integer value to round to.
    if (std::isnan(seconds)) return {};
    const double limit = ToSeconds(LONGEST);
    return round<TimeSpan>(duration<double>(std::clamp(seconds, -limit, limit)));
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime time;
    time.ticks = std::clamp<int64_t>(ticks, 0, MAX_TICKS);
    return time;
}

DateTime DateTime::FromCivil(const CivilTime& civil) {
    // Only the year is brought into range. Month and day are taken as given, so they must be
    // checked beforehand, as IfItExists does for parsed text.
    const sys_days date = year(std::clamp(civil.year, 1, 9999)) / civil.month / civil.day;
    return Min() +
           (date - FIRST_DAY + hours(civil.hour) + minutes(civil.minute) + seconds(civil.second));
}

DateTime DateTime::UnixEpoch() {
    return FromCivil({.year = 1970});
}

CivilTime DateTime::Civil() const {
    const year_month_day date(DayOf(ticks));
    const hh_mm_ss time(*this - Date());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

DateTime DateTime::Date() const {
    return Min() + floor<days>(TimeSpan(ticks));
}

int DateTime::DayOfYear() const {
    // The first of February lies 31 whole days after the first of January, which makes it day 32.
    return static_cast<int>(floor<days>(*this - FromCivil({.year = Civil().year})).count()) + 1;
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(weekday(DayOf(ticks)).c_encoding());
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Clamping the span first keeps the sum from overflowing: twice MAX_TICKS is about 6.3e18, and
    // an int64_t holds about 9.2e18.
    return FromTicks(ticks + std::clamp(span, -LONGEST, LONGEST).count());
}

DateTime DateTime::operator-(TimeSpan span) const {
    return FromTicks(ticks - std::clamp(span, -LONGEST, LONGEST).count());
}

}  // namespace kerfu
