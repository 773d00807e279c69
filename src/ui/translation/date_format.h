#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace kerfu {

/// "05 March 2027", in the player's language.
std::string LongDate(DateTime date);

}  // namespace kerfu
