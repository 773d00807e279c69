/*
 * Loads a rule text, answers lookups in the parsed rules and works out which terminal symbols they
 * can yield. FromResource hashes the text, swaps in an archived one when an older hash is asked
 * for, and hands the result to Parse, which fills the rule and bit tables. The const queries read
 * those tables, so they need a finished Parse. A symbol is terminal simply because no rule bears
 * its name.
 */
#include "world/grammar/generation_rules.h"

#include "core/global.h"
#include "engine/assets/resources.h"
#include "engine/base/crypto.h"

namespace kerfu {
namespace {

constexpr const char* EXTENSION = ".txt";

/// Earlier rule texts by their hash, kept so that old replays still find their track.
const std::map<std::string, std::string, std::less<>>& OldRulesCache() {
    // Built on the first call and kept until the program ends, so rule files that appear later go
    // unnoticed.
    static const auto CACHE = [] {
        std::map<std::string, std::string, std::less<>> texts;
        for (const std::string& path :
             Resources::List(Global::ResourceRoot() + "/Rules", EXTENSION)) {
            const std::string text = Resources::ReadText(path + EXTENSION).value_or("");
            texts.try_emplace(GenerationRules::GetHashFromText(text), text);
        }
        return texts;
    }();
    return CACHE;
}

}  // namespace

std::shared_ptr<GenerationRules> GenerationRules::FromResource(const std::string& path,
                                                               std::string_view hash) {
    auto text = Resources::ReadText(path + EXTENSION);
    if (!text) throw ResourceError(path + EXTENSION + " is missing");
    auto rules = std::make_shared<GenerationRules>();
    rules->hash = GetHashFromText(*text);
    // A hash that matches neither this text nor an archived one leaves the current text in place.
    // The caller can tell from the resulting hash which text was parsed.
    if (!hash.empty() && hash != rules->hash) {
        if (const auto old = OldRulesCache().find(hash); old != OldRulesCache().end()) {
            std::tie(rules->hash, text) = *old;
        }
    }
    try {
        rules->Parse(*text);
    } catch (const std::runtime_error& error) {
        throw ResourceError(path + EXTENSION + ": " + error.what());
    }
    return rules;
}

std::string GenerationRules::GetHashFromText(std::string_view fileContents) {
    return ToHex(Md5(AsBytes(fileContents)));
}

const ProductionRule* GenerationRules::TryGetRule(std::string_view symbol) const {
    const auto found = rules.find(symbol);
    return found == rules.end() ? nullptr : &found->second;
}

int32_t GenerationRules::GetLogicState(std::span<const std::string> flags) const {
    int32_t state = 0;
    for (const std::string& flag : flags) state |= FindBit(states, flag);
    return state;
}

ConditionFlags GenerationRules::GetModeFlags(std::span<const std::string> flags) const {
    ConditionFlags condition;
    for (const std::string_view flag : flags) {
        // "!a" puts the bit of "a" into the exclusions, and "a" puts it into the requirements.
        const bool excluded = flag.starts_with('!');
        (excluded ? condition.exclusions : condition.requirements) |=
            FindBit(modes, flag.substr(excluded ? 1 : 0));
    }
    return condition;
}

GenerationRules::SymbolSet GenerationRules::GetTerminalSymbolsSet() const {
    SymbolSet terminals;
    for (const auto& [symbol, rule] : rules) {
        for (const Production& production : rule.productions) {
            for (const SymbolRange& item : production) {
                if (!TryGetRule(item.symbol)) terminals.insert(item.symbol);
            }
        }
    }
    return terminals;
}

GenerationRules::SymbolSet GenerationRules::GetReachableTerminalSet(
    std::span<const std::string> axioms, int32_t state) const {
    SymbolSet visited;
    SymbolSet terminals;
    for (const std::string& axiom : axioms) ProcessReachability(axiom, state, visited, terminals);
    return terminals;
}

void GenerationRules::ProcessReachability(const std::string& symbol, int32_t state,
                                          SymbolSet& ruleSet, SymbolSet& terminalSet) const {
    const ProductionRule* rule = TryGetRule(symbol);
    if (!rule) {
        terminalSet.insert(symbol);
        return;
    }
    // Marking the symbol before descending ends the recursion for rules that lead back to
    // themselves.
    if (!ruleSet.insert(symbol).second) return;
    // A conditional rule has one outcome for a given state, so just that production is followed
    // and the value 0 plays no part. A weighted rule has its productions followed whatever their
    // weights.
    const std::span<const Production> followed =
        rule->IsConditional() ? std::span(&rule->GetProduction(0, state), 1) : rule->productions;
    for (const Production& production : followed) {
        for (const SymbolRange& item : production) {
            ProcessReachability(item.symbol, state, ruleSet, terminalSet);
        }
    }
}

int32_t GenerationRules::CreateBit(BitTable& table, std::string_view label) {
    // The bit follows from the number of labels so far: with two in the table, the next gets 1 <<
    // 2 = 4. The shift count wraps at 32, so a 33rd label shares the first one's bit. A label that
    // is already present keeps its old bit.
    const auto bit = static_cast<int32_t>(1u << table.size() % 32);
    return table.try_emplace(std::string(label), bit).first->second;
}

int32_t GenerationRules::FindBit(const BitTable& table, std::string_view label) {
    // An unknown label gives 0, which adds nothing to a state and no constraint to a mode
    // condition.
    const auto found = table.find(label);
    return found == table.end() ? 0 : found->second;
}

}  // namespace kerfu
