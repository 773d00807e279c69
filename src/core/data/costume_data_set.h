#pragma once

#include "core/data/catalogue.h"
#include "core/data/costume_data.h"

namespace kerfu {

/// Every costume. Saves refer to costumes by index, so new ones go at the end.
class CostumeDataSet : public Catalogue<CostumeData> {
public:
    struct PartPrize {
        const CostumeData* costume;
        CostumeLocation part;
    };

    static void Declare(Fields<CostumeDataSet>& type);
    static const CostumeDataSet& Instance();

    const CostumeData& GetCostume(int index) const { return data.at(index); }
    const CostumeData& GetCostume(std::string_view id) const { return data.at(GetIndexFromID(id)); }

    /// Draws a part of a rewardable costume of the tier: one the player lacks, while there is any.
    static PartPrize GetCostumePartPrize(int tier);
};

}  // namespace kerfu
