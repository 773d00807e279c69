#pragma once

#include <optional>
#include <string_view>

#include "world/grammar/production_rule.h"
#include "world/grammar/seeded_random.h"

namespace kerfu {

class GenerationRules;

/// The cursor over one chosen production.
class ProductionContext {
public:
    ProductionContext(const Production& production, int32_t mode)
        : mode(mode), production(&production) {}

    /// Null past the end. `isTail` says that nothing follows.
    const std::string* GetNextSymbol(SeededRandom& rng, bool& isTail);

    int32_t mode;

private:
    const Production* production;
    size_t current = 0;
    int32_t toProduce = 0;
    int32_t produced = 0;
};

/// Expands an axiom lazily into terminal symbols. The order of its random draws is what makes a
/// seed reproduce a track. The rules and the generator must outlive it.
class SequenceProducer {
public:
    /// Without a generator it uses an unpredictable one of its own.
    SequenceProducer(const GenerationRules& rules, std::string_view axiom, SeededRandom* nrng,
                     int32_t state);
    SequenceProducer(const SequenceProducer&) = delete;
    SequenceProducer& operator=(const SequenceProducer&) = delete;

    void Reset(std::string_view axiom, SeededRandom& nrng);

    /// Null when the expansion has ended. `mode` gets the mode bits of the rules that led here.
    const std::string* GetNextSymbol(int32_t& mode);
    const std::string* GetNextSymbol();

private:
    void Expand(const ProductionRule& rule, int32_t inheritedMode);

    const GenerationRules& rules;
    std::optional<SeededRandom> ownRng;
    SeededRandom* rng = nullptr;
    int32_t state;
    std::vector<ProductionContext> contextStack;
};

}  // namespace kerfu
