#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace kerfu {

// Dates as machines write them. The parsers refuse a day that the calendar lacks.

/// "2027-03-10 12:00:00"
std::string IsoDateTime(DateTime date);
/// Exactly "2027-03-10", as midnight.
std::optional<DateTime> ParseIsoDate(std::string_view text);
/// A date, then optionally "T" or a blank and a time ("12:00", "12:00:05.25"), then optionally "Z"
/// or an offset such as "+02:00". Without an offset it is taken as UTC.
std::optional<DateTime> ParseIsoDateTime(std::string_view text);

/// File times count ticks from the start of 1601. Conversion saturates.
DateTime FromFileTime(int64_t fileTime);
int64_t ToFileTime(DateTime date);

/// "Wed, 10 Mar 2027 12:00:00 GMT"
std::string Rfc1123Date(DateTime date);
std::optional<DateTime> ParseRfc1123Date(std::string_view text);

}  // namespace kerfu
