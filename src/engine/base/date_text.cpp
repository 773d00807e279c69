/*
 * Writes moments as ISO, RFC 1123 and file-time values and reads them back. Parsing takes two
 * steps: a Scanner eats the text from the front and fills a CivilTime with raw numbers, then
 * IfItExists refuses what the calendar or the clock lacks. That check has to come before
 * DateTime::FromCivil, which clamps a year instead of refusing it. Text left over after the last
 * piece makes a parser return nothing.
 */
#include "engine/base/date_text.h"

#include <array>

#include <fmt/format.h>

namespace kerfu {
namespace {

// Sunday comes first because DateTime::DayOfWeek, which indexes this, gives 0 for it.
constexpr std::array<std::string_view, 7> DAY_NAMES = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MONTH_NAMES = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr CivilTime FILE_TIME_START = {.year = 1601};

/// Takes pieces off the front of a text. Each answers whether the piece was there.
struct Scanner {
    bool Take(std::string_view word) {
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    // Needs exactly `count` digits. A failure midway leaves the digits before it consumed, so only
    // a caller that asks for a single digit, as Fraction does, can go on scanning afterwards.
    bool Digits(int count, int& value) {
        for (value = 0; count > 0; --count, rest.remove_prefix(1)) {
            if (rest.empty() || rest.front() < '0' || rest.front() > '9') return false;
            value = value * 10 + (rest.front() - '0');
        }
        return true;
    }

    /// `number` counts from 1.
    bool Name(const auto& names, int& number) {
        for (number = 1; number <= std::ssize(names); ++number) {
            if (Take(names[number - 1])) return true;
        }
        return false;
    }

    bool Date(CivilTime& civil) {
        return Digits(4, civil.year) && Take("-") && Digits(2, civil.month) && Take("-") &&
               Digits(2, civil.day);
    }

    /// The seconds may be left out.
    bool Time(CivilTime& civil) {
        // A colon after the minutes commits to seconds: "12:00" passes, "12:00:" does not.
        return Digits(2, civil.hour) && Take(":") && Digits(2, civil.minute) &&
               (!Take(":") || Digits(2, civil.second));
    }

    TimeSpan Fraction() {
        TimeSpan fraction{};
        TimeSpan place = std::chrono::seconds(1);
        // For "25", `place` falls to 1,000,000 and then 100,000 ticks, so the sum is 2,000,000 +
        // 500,000 = 2,500,000 ticks, a quarter of a second. The seventh digit counts single ticks;
        // from the eighth on `place` is 0, so further digits are consumed but add nothing.
        for (int digit = 0; Digits(1, digit);) fraction += digit * (place /= 10);
        return fraction;
    }

    /// Zero when there is none.
    std::optional<TimeSpan> Offset() {
        const int sign = Take("+") ? 1 : Take("-") ? -1 : 0;
        int hours = 0;
        int minutes = 0;
        if (sign == 0) {
            Take("Z");
        } else {
            if (!Digits(2, hours)) return std::nullopt;
            // Minutes may be missing only if the text ends after the hours: "+02", "+0200" and
            // "+02:00" pass, "+02:" does not.
            if ((Take(":") || !rest.empty()) && !Digits(2, minutes)) return std::nullopt;
        }
        return sign * (std::chrono::hours(hours) + std::chrono::minutes(minutes));
    }

    std::string_view rest;
};

std::optional<DateTime> IfItExists(const CivilTime& civil) {
    const std::chrono::year_month_day date(std::chrono::year(civil.year),
                                           std::chrono::month(civil.month),
                                           std::chrono::day(civil.day));
    // `ok` knows the length of each month and leap years, so 2027-02-29 is refused. It accepts
    // year 0, which FromCivil would turn into year 1, hence the separate test. A leap second,
    // written as 60, is refused too.
    if (civil.year < 1 || !date.ok() || civil.hour > 23 || civil.minute > 59 || civil.second > 59) {
        return std::nullopt;
    }
    return DateTime::FromCivil(civil);
}

}  // namespace

std::string IsoDateTime(DateTime date) {
    const auto [year, month, day, hour, minute, second] = date.Civil();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute,
                       second);
}

std::optional<DateTime> ParseIsoDate(std::string_view text) {
    Scanner in{text};
    CivilTime civil;
    return in.Date(civil) && in.rest.empty() ? IfItExists(civil) : std::nullopt;
}

std::optional<DateTime> ParseIsoDateTime(std::string_view text) {
    Scanner in{text};
    CivilTime civil;
    // A "T" or a blank must be followed by a time, so a date with a trailing blank is refused.
    // With neither, the time stays midnight and an offset may follow the date directly.
    if (!in.Date(civil) || ((in.Take("T") || in.Take(" ")) && !in.Time(civil))) return std::nullopt;
    const TimeSpan fraction = in.Take(".") ? in.Fraction() : TimeSpan();
    in.Take(" ");
    const auto offset = in.Offset();
    const auto local = IfItExists(civil);
    if (!offset || !local || !in.rest.empty()) return std::nullopt;
    // An offset says how far the local clock is ahead of UTC, so it is taken away: 12:00+02:00 is
    // 10:00 UTC.
    return *local + fraction - *offset;
}

DateTime FromFileTime(int64_t fileTime) {
    return DateTime::FromCivil(FILE_TIME_START) + TimeSpan(fileTime);
}

int64_t ToFileTime(DateTime date) {
    // Both scales use ticks of 100 nanoseconds, so only the starting point shifts. A date before
    // 1601 gives a negative number.
    return (date - DateTime::FromCivil(FILE_TIME_START)).count();
}

std::string Rfc1123Date(DateTime date) {
    const auto [year, month, day, hour, minute, second] = date.Civil();
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", DAY_NAMES[date.DayOfWeek()], day,
                       MONTH_NAMES[month - 1], year, hour, minute, second);
}

std::optional<DateTime> ParseRfc1123Date(std::string_view text) {
    Scanner in{text};
    CivilTime civil;
    int weekday = 0;
    const bool scanned = in.Name(DAY_NAMES, weekday) && in.Take(", ") && in.Digits(2, civil.day) &&
                         in.Take(" ") && in.Name(MONTH_NAMES, civil.month) && in.Take(" ") &&
                         in.Digits(4, civil.year) && in.Take(" ") && in.Time(civil);
    const auto date = scanned ? IfItExists(civil) : std::nullopt;
    // Writing it again checks the weekday, the seconds and the zone at one stroke.
    return date && Rfc1123Date(*date) == text ? date : std::nullopt;
}

}  // namespace kerfu
