/*
 * Draws prizes in two random steps: a tier picks one of its packs by weight, then each category of
 * that pack picks an amount through its curve. The data is loaded once and drawing doesn't change
 * it, so each call is a new, independent draw.
 */
#include "core/data/prize_data_set.h"

#include "core/global.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"

namespace kerfu {

void PrizeDataSet::Prize::Declare(Fields<Prize>& fields) {
    fields.Field("type", &Prize::type).Field("amount", &Prize::amount);
}

void PrizeDataSet::PrizeCategory::Declare(Fields<PrizeCategory>& type) {
    type.Field("ID", &PrizeCategory::ID)
        .Field("type", &PrizeCategory::type)
        .Field("amountMin", &PrizeCategory::amountMin)
        .Field("amountMax", &PrizeCategory::amountMax)
        .Field("distributionCurve", &PrizeCategory::distributionCurve);
}

// With amounts 2 to 6 and a curve value of 0.5 the prize is 4. Where the curve is flat, many draws
// land on the same amount, which makes it likelier.
PrizeDataSet::Prize PrizeDataSet::PrizeCategory::DeterminePrize() const {
    const float weight = distributionCurve.Evaluate(Random::Value());
    return {type,
            RoundToInt(Lerp(static_cast<float>(amountMin), static_cast<float>(amountMax), weight))};
}

void PrizeDataSet::PrizePack::Declare(Fields<PrizePack>& type) {
    type.Field("chance", &PrizePack::chance).Field("prizes", &PrizePack::prizes);
}

std::vector<PrizeDataSet::Prize> PrizeDataSet::PrizePack::GetPrizes() const {
    std::vector<Prize> drawn;
    for (const PrizeCategory& category : prizes) drawn.push_back(category.DeterminePrize());
    return drawn;
}

void PrizeDataSet::PrizeTier::Declare(Fields<PrizeTier>& type) {
    type.Field("prizeCombinations", &PrizeTier::prizeCombinations);
}

// The weights need not add up to 1, since GetPrizes scales its draw to this sum.
float PrizeDataSet::PrizeTier::TotalSpawnChance() const {
    float total = 0;
    for (const PrizePack& pack : prizeCombinations) total += pack.chance;
    return total;
}

std::vector<PrizeDataSet::Prize> PrizeDataSet::PrizeTier::GetPrizes() const {
    // Without packs, back() below would have nothing to return.
    if (prizeCombinations.empty()) throw ResourceError("a prize tier has no packs");
    float remaining = Random::Range(0.0f, TotalSpawnChance());
    // With weights 1, 3 and 1, a draw of 2.5 leaves 1.5 after the first pack and -1.5 after the
    // second, which is taken.
    for (const PrizePack& pack : prizeCombinations) {
        remaining -= pack.chance;
        if (remaining <= 0) return pack.GetPrizes();
    }
    // Rounding can leave a sliver above zero after the last pack; such a draw goes to that pack.
    return prizeCombinations.back().GetPrizes();
}

void PrizeDataSet::Declare(Fields<PrizeDataSet>& type) {
    type.Field("prizeTiers", &PrizeDataSet::prizeTiers);
}

const PrizeDataSet& PrizeDataSet::Instance() {
    static const auto SET =
        Resources::Require<PrizeDataSet>(Global::ResourceRoot() + "/PrizeDataSet");
    return *SET;
}

}  // namespace kerfu
