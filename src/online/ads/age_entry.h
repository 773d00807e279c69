// PLACEHOLDER
#pragma once

namespace kerfu {

class AgeEntry {
public:
    static bool TryToShow() { return false; }
    static bool CurrentlyShowing() { return false; }
};

}  // namespace kerfu
