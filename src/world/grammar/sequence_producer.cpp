/*
 * Walks the grammar depth first with a stack of cursors, one for each production still in
 * progress. GetNextSymbol asks the top cursor for a symbol, returns it if it is terminal and
 * otherwise pushes a production of its rule. Mode bits gather on the way down, as an expansion
 * joins its rule's bits to the inherited ones.
 */
#include "world/grammar/sequence_producer.h"

#include "world/grammar/generation_rules.h"

namespace kerfu {

const std::string* ProductionContext::GetNextSymbol(SeededRandom& rng, bool& isTail) {
    for (; current < production->size(); ++current, produced = 0) {
        const SymbolRange& item = (*production)[current];
        // The count is drawn once on reaching an item, even if both bounds are equal. A count of 0
        // moves straight on to the next item.
        if (produced == 0) toProduce = rng.Next(item.min, int64_t{item.max} + 1);
        if (produced < toProduce) {
            ++produced;
            isTail = produced == toProduce && current + 1 == production->size();
            return &item.symbol;
        }
    }
    isTail = true;
    return nullptr;
}

SequenceProducer::SequenceProducer(const GenerationRules& rules, std::string_view axiom,
                                   SeededRandom* nrng, int32_t state)
    : rules(rules), state(state) {
    Reset(axiom, nrng ? *nrng : ownRng.emplace(SeededRandom::Unpredictable()));
}

void SequenceProducer::Reset(std::string_view axiom, SeededRandom& nrng) {
    rng = &nrng;
    contextStack.clear();
    // An axiom without a rule leaves the stack empty, so the producer yields nothing.
    if (const ProductionRule* rule = rules.TryGetRule(axiom)) Expand(*rule, 0);
}

const std::string* SequenceProducer::GetNextSymbol(int32_t& mode) {
    while (!contextStack.empty()) {
        bool isTail = false;
        mode = contextStack.back().mode;
        // The symbol points into the rules and the mode has been copied, so both survive the pop
        // below.
        const std::string* symbol = contextStack.back().GetNextSymbol(*rng, isTail);
        // Popping before the last symbol expands lets an endless rule run in constant memory.
        if (isTail) contextStack.pop_back();
        if (!symbol) continue;
        const ProductionRule* rule = rules.TryGetRule(*symbol);
        if (!rule) return symbol;
        Expand(*rule, mode);
    }
    mode = 0;
    return nullptr;
}

const std::string* SequenceProducer::GetNextSymbol() {
    int32_t mode = 0;
    return GetNextSymbol(mode);
}

void SequenceProducer::Expand(const ProductionRule& rule, int32_t inheritedMode) {
    // A conditional rule ignores the sample but still uses it up, so both kinds of rule advance
    // the generator equally.
    contextStack.emplace_back(rule.GetProduction(rng->NextFloat(), state),
                              inheritedMode | rule.mode);
}

}  // namespace kerfu
