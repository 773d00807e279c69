// The parsing half of GenerationRules.

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/util/marlok_string.h"
#include "world/grammar/generation_rules.h"

namespace kerfu {
namespace {

/// Cuts the next line off `text`; it ends at a line feed, a carriage return, or both.
std::string_view TakeLine(std::string_view& text) {
    // Without a line break the search gives npos and the line is the whole rest, so the last line
    // needs no break at its end.
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // Testing for the carriage return first makes a "\r\n" pair count as one break, which keeps
    // the line numbers in Parse right.
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
    return line;
}

/// Splits at every single space, so two in a row give an empty token.
std::vector<std::string> Tokenize(std::string_view line) {
    line = MarlokString::Trim(line);
    // Parse ends a rule at a line that is truly empty. One made of white space gets here instead
    // and is an error.
    if (line.empty()) throw std::runtime_error("only white space");
    return MarlokString::Split(line, ' ');
}

template <class Number>
Number Checked(std::optional<Number> number, std::string_view text) {
    if (!number) throw std::runtime_error(fmt::format("\"{}\" is no number", text));
    return *number;
}

int32_t ParseCount(std::string_view text) {
    return Checked(MarlokString::ParseInt(text), text);
}

float ParseWeight(std::string_view text) {
    return Checked(MarlokString::ParseFloat(text), text);
}

SymbolRange ParseSymbol(std::string_view token) {
    const size_t colon = token.find(':');
    // A token that starts with a colon is a plain symbol, colon included, and repeats once.
    if (colon == 0 || colon == std::string_view::npos) return {std::string(token)};
    const std::string_view count = token.substr(colon + 1);
    // "a:2-5" gives the bounds 2 and 5, while "a:3" has no dash and gives 3 for both.
    const size_t dash = count.find('-');
    const auto min = ParseCount(count.substr(0, dash));
    const auto max = dash == std::string_view::npos ? min : ParseCount(count.substr(dash + 1));
    return {std::string(token.substr(0, colon)), min, max};
}

/// The words of a bracketed list that starts at the first token, one per token, brackets removed.
std::vector<std::string_view> ReadList(std::span<const std::string> tokens, char closing) {
    // The words are views into the tokens, which must outlive them. For the tokens "(a", "!b)" and
    // "c" the result is "a" and "!b"; "()" gives a single empty word.
    std::vector<std::string_view> words;
    for (std::string_view word : tokens) {
        if (words.empty() && !word.empty()) word.remove_prefix(1);
        const bool isLast = word.ends_with(closing);
        words.push_back(word.substr(0, word.size() - (isLast ? 1 : 0)));
        if (isLast) return words;
    }
    throw std::runtime_error(fmt::format("missing \"{}\"", closing));
}

}  // namespace

void GenerationRules::Parse(std::string_view input) {
    // Null while the next line is expected to be a header, otherwise the rule that receives
    // productions. The pointer stays valid because adding to a std::map does not move its entries.
    ProductionRule* rule = nullptr;
    int lineNumber = 0;
    int headerLine = 0;
    const auto finishRule = [&] {
        if (rule && rule->productions.empty()) {
            // The missing productions are noticed at the blank line or the end of the text, so the
            // number is set back for the message to name the header.
            lineNumber = headerLine;
            throw std::runtime_error(fmt::format("\"{}\" has no productions", rule->symbol));
        }
        rule = nullptr;
    };
    try {
        while (!input.empty()) {
            const std::string_view line = TakeLine(input);
            ++lineNumber;
            // Comment lines are skipped before the test for an empty line, so they do not end a
            // rule.
            if (line.starts_with('#') || (rule && line.starts_with("\t#"))) continue;
            if (line.empty()) {
                finishRule();
            } else if (rule) {
                ParseProduction(Tokenize(line), *rule);
            } else {
                rule = &ParseHeader(Tokenize(line));
                headerLine = lineNumber;
            }
        }
        // The last rule may end with the text instead of a blank line and still needs the check.
        finishRule();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("line {}: {}", lineNumber, error.what()));
    }
}

ProductionRule& GenerationRules::ParseHeader(Tokens tokens) {
    // The name is taken as soon as its header is read, so a repeated header fails even if its
    // productions are the same.
    const auto [entry, isNew] = rules.try_emplace(std::string(tokens[0]));
    if (!isNew) throw std::runtime_error(fmt::format("a second rule for \"{}\"", tokens[0]));
    ProductionRule& rule = entry->second;
    rule.symbol = entry->first;
    if (tokens.size() > 1) rule.mode = ParseModeSetFlags(tokens, 1);
    return rule;
}

void GenerationRules::ParseProduction(Tokens tokens, ProductionRule& rule) {
    size_t firstSymbol = 0;
    if (tokens[0].starts_with('(')) {
        // Condition i guards production i, so both lists must have equal length before another
        // condition is added. A plain line makes productions longer, which is why conditions can't
        // follow it.
        if (rule.conditions.size() != rule.productions.size()) {
            throw std::runtime_error("a condition after a plain line");
        }
        firstSymbol = ParseLogic(tokens, rule.conditions.emplace_back());
    } else {
        const bool hasWeight = tokens[0].starts_with('%');
        // "%2.5" weighs 2.5 and a line without a weight counts as 1.
        const float weight = hasWeight ? ParseWeight(tokens[0].substr(1)) : 1;
        firstSymbol = hasWeight ? 1 : 0;
        // After conditions a plain line is the fallback. Its weight is still parsed, so a
        // malformed number fails, but the value is dropped.
        if (!rule.IsConditional()) {
            rule.probabilities.push_back(weight);
            rule.probabilityTotal += weight;
        }
    }
    // A line with nothing after its condition or weight adds an empty production, which expands to
    // no symbols.
    std::ranges::transform(tokens.subspan(firstSymbol),
                           std::back_inserter(rule.productions.emplace_back()), ParseSymbol);
}

size_t GenerationRules::ParseLogic(Tokens symbols, ConditionFlags& condition) {
    // For "(a !b) c" this requires the bit of "a", excludes that of "b" and returns 2, the index
    // of "c". Empty words are skipped below but still count, so "()" returns 1 and its condition
    // holds in every state.
    const std::vector<std::string_view> words = ReadList(symbols, ')');
    for (std::string_view word : words) {
        const bool excluded = word.starts_with('!');
        if (excluded) word.remove_prefix(1);
        if (word.empty()) continue;
        (excluded ? condition.exclusions : condition.requirements) |= CreateLogicState(word);
    }
    return words.size();
}

int32_t GenerationRules::ParseModeSetFlags(Tokens symbols, size_t startIndex) {
    int32_t mode = 0;
    for (const std::string_view word : ReadList(symbols.subspan(startIndex), ']')) {
        // Names get their bits here as they are first met, which is what lets GetModeFlags find
        // them later.
        if (!word.empty()) mode |= CreateModeFlag(word);
    }
    return mode;
}

}  // namespace kerfu
