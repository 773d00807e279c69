#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string_view>

#include "world/grammar/production_rule.h"

namespace kerfu {

/// A parsed rule text of the stochastic grammar behind sections, props and colour filters.
/// docs/track.md describes the notation.
class GenerationRules {
public:
    using SymbolSet = std::set<std::string, std::less<>>;

    /// Parses the text at `path`, or the archived older text with the MD5 `hash` if there is one.
    static std::shared_ptr<GenerationRules> FromResource(const std::string& path,
                                                         std::string_view hash = {});
    static std::string GetHashFromText(std::string_view fileContents);

    /// Throws std::runtime_error naming the line at fault.
    void Parse(std::string_view input);

    /// Null for a terminal symbol.
    const ProductionRule* TryGetRule(std::string_view symbol) const;
    /// The bits of those state names that the text uses.
    int32_t GetLogicState(std::span<const std::string> flags) const;
    /// A condition on mode bits; a name with a leading "!" must be absent.
    ConditionFlags GetModeFlags(std::span<const std::string> flags) const;

    SymbolSet GetTerminalSymbolsSet() const;
    SymbolSet GetReachableTerminalSet(std::span<const std::string> axioms, int32_t state) const;

    int32_t CreateLogicState(std::string_view label) { return CreateBit(states, label); }
    int32_t CreateModeFlag(std::string_view label) { return CreateBit(modes, label); }

    /// MD5 of the text that was parsed, in lower-case hexadecimal.
    std::string hash;

private:
    using BitTable = std::map<std::string, int32_t, std::less<>>;
    using Tokens = std::span<const std::string>;

    static int32_t CreateBit(BitTable& table, std::string_view label);
    static int32_t FindBit(const BitTable& table, std::string_view label);

    ProductionRule& ParseHeader(Tokens tokens);
    void ParseProduction(Tokens tokens, ProductionRule& rule);
    /// Returns the number of tokens that the condition takes up.
    size_t ParseLogic(Tokens symbols, ConditionFlags& condition);
    int32_t ParseModeSetFlags(Tokens symbols, size_t startIndex);
    void ProcessReachability(const std::string& symbol, int32_t state, SymbolSet& ruleSet,
                             SymbolSet& terminalSet) const;

    std::map<std::string, ProductionRule, std::less<>> rules;
    BitTable states;
    BitTable modes;
};

}  // namespace kerfu
