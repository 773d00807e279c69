#include "ui/translation/date_format.h"

#include "core/util/marlok_string.h"
#include "ui/translation/translation.h"

namespace kerfu {

std::string LongDate(DateTime date) {
    const CivilTime civil = date.Civil();
    auto months = MarlokString::Split(Translation::Get("date.months"), ',');
    // A patch may have replaced the list with a shorter one.
    months.resize(12);
    return Translation::Format("date.long", civil.day, months[civil.month - 1], civil.year);
}

}  // namespace kerfu
