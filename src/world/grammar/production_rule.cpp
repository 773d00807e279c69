/*
 * Picks one production of a rule, by the first condition that the state meets or else by weight.
 */
#include "world/grammar/production_rule.h"

namespace kerfu {

const Production ProductionRule::emptyProduction;

const Production& ProductionRule::GetProduction(float value, int32_t state) const {
    if (IsConditional()) {
        size_t index = 0;
        while (index < conditions.size() && !conditions[index].SatisfiedBy(state)) ++index;
        // A plain line after the conditions sits just past their last index and so acts as the
        // fallback.
        return index < productions.size() ? productions[index] : emptyProduction;
    }
    // With weights 1, 2, 1 and value 0.5 the target starts at 2, drops to 1 after the first weight
    // and selects the second production.
    float target = probabilityTotal * value;
    for (size_t i = 0; i + 1 < productions.size(); ++i) {
        if (probabilities[i] >= target) return productions[i];
        target -= probabilities[i];
    }
    return productions.back();
}

}  // namespace kerfu
