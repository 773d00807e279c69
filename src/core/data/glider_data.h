#pragma once

#include <string>

#include "engine/math/vector.h"

namespace kerfu {

template <class T>
class Fields;

/// One glider of the set.
struct GliderData {
    static void Declare(Fields<GliderData>& type);

    std::string GetPrefabPath() const;
    int Cost() const;
    bool UnlockableWithCoins() const { return Cost() > 0; }

    /// Names its template.
    std::string name;
    int index = 0;
    /// Also the translation key of its display name.
    std::string ID;
    int tier = 0;
    /// Metres in all that unlocked it in old saves; 0 for none.
    int unlockDistance = 0;
    Vec3 caveScale = Vec3(1);
    Vec3 cavePosOffset;
    Vec3 caveRotation;
    /// The costume whose full set unlocks it; empty for none.
    std::string unlockedByCostumeID;
    int unlockCoinCost = 0;
};

}  // namespace kerfu
