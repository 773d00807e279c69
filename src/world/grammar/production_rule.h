#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kerfu {

/// One item of a production: a symbol and how many times it repeats, both bounds included.
struct SymbolRange {
    std::string symbol;
    int32_t min = 1;
    int32_t max = 1;
};

using Production = std::vector<SymbolRange>;

/// Bits that a state must have and bits that it must not.
struct ConditionFlags {
    int32_t requirements = 0;
    int32_t exclusions = 0;

    bool SatisfiedBy(int32_t state) const {
        return (state & requirements) == requirements && (state & exclusions) == 0;
    }
};

/// The alternatives for one symbol, chosen by weight or, when it has conditions, by the state.
struct ProductionRule {
    static const Production emptyProduction;

    /// `value` is in [0, 1) and only counts for a weighted rule.
    const Production& GetProduction(float value, int32_t state) const;
    bool IsConditional() const { return !conditions.empty(); }

    std::string symbol;
    float probabilityTotal = 0;
    std::vector<float> probabilities;
    std::vector<ConditionFlags> conditions;
    std::vector<Production> productions;
    int32_t mode = 0;
};

}  // namespace kerfu
