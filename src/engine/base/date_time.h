#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace kerfu {

/// A length of time in ticks of 100 nanoseconds. Any coarser `std::chrono` duration converts.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

double ToSeconds(TimeSpan span);

/// Saturates at the length of the calendar; not-a-number gives 0.
TimeSpan FromSeconds(double seconds);

struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// A moment in UTC, as the ticks since the start of year 1 that the game's files store. Always
/// within the years 1 to 9999: construction and arithmetic saturate.
class DateTime {
public:
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromCivil(const CivilTime& civil);
    static DateTime Min() { return {}; }
    static DateTime Max() { return FromTicks(MAX_TICKS); }
    static DateTime UnixEpoch();

    int64_t Ticks() const { return ticks; }
    CivilTime Civil() const;
    /// Midnight of the same day.
    DateTime Date() const;
    /// 1 for the first of January.
    int DayOfYear() const;
    /// 0 for Sunday.
    int DayOfWeek() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

}  // namespace kerfu
