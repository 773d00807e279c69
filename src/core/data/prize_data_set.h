#pragma once

#include <string>
#include <vector>

#include "engine/math/curve.h"

namespace kerfu {

template <class T>
class Fields;

/// What the reward eggs hold, by tier.
class PrizeDataSet {
public:
    static constexpr int MAX_PRIZES_PER_TIER = 3;

    struct Prize {
        enum class Type { Coins, CostumePart, CoinDoublerAd };

        static void Declare(Fields<Prize>& fields);

        Type type = Type::Coins;
        /// Units of 25 coins, or a costume's tier.
        int amount = 0;
    };

    struct PrizeCategory {
        static void Declare(Fields<PrizeCategory>& type);

        Prize DeterminePrize() const;

        std::string ID;
        Prize::Type type = Prize::Type::Coins;
        int amountMin = 0;
        int amountMax = 0;
        /// From an even draw to a place between the two amounts.
        Curve distributionCurve;
    };

    struct PrizePack {
        static void Declare(Fields<PrizePack>& type);

        /// One of each category.
        std::vector<Prize> GetPrizes() const;

        /// A weight among the tier's packs.
        float chance = 0;
        std::vector<PrizeCategory> prizes;
    };

    struct PrizeTier {
        static constexpr int COUNT = 3;

        static void Declare(Fields<PrizeTier>& type);

        float TotalSpawnChance() const;
        /// Those of one pack, drawn by weight.
        std::vector<Prize> GetPrizes() const;

        std::vector<PrizePack> prizeCombinations;
    };

    static void Declare(Fields<PrizeDataSet>& type);
    static const PrizeDataSet& Instance();

    std::vector<PrizeTier> prizeTiers;
};

}  // namespace kerfu
