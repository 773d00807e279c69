/*
 * Feeds small grammars, seeds, tile runs and recorded headers to the world code and compares the
 * results with fixed values. The grammar tests go from text to rules through Parsed, and mostly on
 * through Expand, which drains a SequenceProducer seeded with 1 so that its draws repeat. The
 * other tests build their object directly and share no state.
 */
#include <gmock/gmock.h>

#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"
#include "world/grammar/generation_rules.h"
#include "world/grammar/sequence_producer.h"
#include "world/props/tile_range_set.h"
#include "world/world_builder_recording_info.h"

namespace kerfu {
namespace {

using namespace testing;
using Names = std::vector<std::string>;

GenerationRules Parsed(std::string_view text) {
    GenerationRules rules;
    rules.Parse(text);
    return rules;
}

Names Expand(const GenerationRules& rules, std::string_view axiom, const Names& states = {}) {
    SeededRandom rng(1);
    // The producer is handed a pointer to the generator, so rng is declared first and outlives it.
    SequenceProducer producer(rules, axiom, &rng, rules.GetLogicState(states));
    Names symbols;
    while (const std::string* symbol = producer.GetNextSymbol()) symbols.push_back(*symbol);
    return symbols;
}

TEST(SeededRandomTest, GivesThePublishedSequenceAlsoWhenSeedingOverflows) {
    const auto firstThree = [](int32_t seed) {
        SeededRandom rng(seed);
        // Braces evaluate left to right, so the three draws land in the order they were made.
        return std::vector{rng.Next(), rng.Next(), rng.Next()};
    };
    EXPECT_THAT(firstThree(42), ElementsAre(1434747710, 302596119, 269548474));
    EXPECT_THAT(firstThree(2000000000), ElementsAre(224431583, 2141996799, 1553033465));
    // The magnitude of INT32_MIN does not fit an int32_t; it must act as INT32_MAX does.
    EXPECT_EQ(firstThree(INT32_MIN), firstThree(INT32_MAX));
}

TEST(GrammarTest, ExpandsCountsConditionsAndComments) {
    const auto rules = Parsed(
        "# a comment\r\nTop\r\n\t# another\r\nx-y:2 none:0 Pick :odd\r\n\r\n"
        "Pick\n( cold !wet ) ice\n(wet) Never mud\nsand\nunused\n\nNever\n(hot) fire");
    // x-y:2 gives two symbols and none:0 gives none, while :odd keeps its leading colon. Without
    // states both conditions of Pick fail, so sand is taken.
    EXPECT_THAT(Expand(rules, "Top"), ElementsAre("x-y", "x-y", "sand", ":odd"));
    EXPECT_THAT(Expand(rules, "Pick", {"cold", "unknown"}), ElementsAre("ice"));
    EXPECT_THAT(Expand(rules, "Pick", {"cold", "wet"}), ElementsAre("mud"));
    EXPECT_THAT(Expand(rules, "sand"), IsEmpty());
    EXPECT_THAT(rules.GetReachableTerminalSet(Names{"Pick", "lone"}, 0),
                ElementsAre("lone", "sand"));
}

TEST(GrammarTest, AWeightEqualToTheTargetWins) {
    const auto rules = Parsed("Pick\n%1 a\n%3 b\n");
    // The weights 1 and 3 add up to 4, so the share of a ends at exactly 0.25.
    EXPECT_EQ(rules.TryGetRule("Pick")->GetProduction(0.25f, 0)[0].symbol, "a");
    EXPECT_EQ(rules.TryGetRule("Pick")->GetProduction(0.2501f, 0)[0].symbol, "b");
}

TEST(GrammarTest, ModesAddUpAlongTheExpansion) {
    const auto rules = Parsed("Top [ a b ]\nInner x\n\nInner [c]\ny\n");
    SequenceProducer producer(rules, "Top", nullptr, 0);
    // Top sets a and b (1 + 2 = 3) and Inner adds c (4), so y has 7, x has 3 and the end of the
    // sequence 0.
    for (const int32_t expected : {7, 3, 0}) {
        int32_t mode = -1;
        producer.GetNextSymbol(mode);
        EXPECT_EQ(mode, expected);
    }
    const ConditionFlags condition = rules.GetModeFlags(Names{"a", "!c", "", "other"});
    EXPECT_TRUE(condition.SatisfiedBy(3));
    EXPECT_FALSE(condition.SatisfiedBy(7));
}

TEST(GrammarTest, ErrorsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"A\nx\n\nB\n\nC\ny", "line 4"}, {"A\nx\n\nB", "line 4"},   {"A\n%heavy x", "line 2"},
        {"A\nx:1-", "line 2"},           {"A\n(cold x", "line 2"},  {"A [m\nx", "line 1"},
        {"A\nx\n  \n", "line 3"},        {"A\nx\n(c) y", "line 3"}, {"A\nx\n\nA\ny", "line 4"}};
    for (const auto& [text, line] : cases) {
        EXPECT_THAT([text = text] { Parsed(text); },
                    ThrowsMessage<std::runtime_error>(StartsWith(line)))
            << text;
    }
}

TEST(TileRangeSetTest, SplitsTrimsAndDropsRuns) {
    TileRangeSet tiles(0, 8);
    tiles.Remove(2, 4);
    EXPECT_EQ(tiles.Total(), 6);
    // Both ends of a run count: 0 to 8 without 2 to 4 leaves 0, 1, 5, 6, 7, 8, and index 2 is 5.
    EXPECT_EQ(tiles.GetTile(2), 5);
    tiles.Remove(-1, 6);
    EXPECT_EQ(tiles.GetTile(0), 7);
    EXPECT_EQ(tiles.GetTile(2), -1);
}

TEST(WorldHeaderTest, ReadsEachVersionToItsOwnEnd) {
    // Version 1 stops before the bool and the float, 5 bytes. Version 3 reads nothing past its
    // number, which leaves 13.
    const std::tuple<uint16_t, int, float, size_t> cases[] = {
        {1, 7, -1, 5}, {2, 7, 500, 0}, {3, 0, -1, 13}};
    for (const auto& [version, seed, distance, left] : cases) {
        BinaryWriter writer;
        writer.Write<uint16_t>(version);
        writer.Write<int32_t>(7);
        writer.WriteString("a");
        writer.WriteString("b");
        writer.Write<bool>(true);
        writer.Write<float>(500);
        BinaryReader reader(writer.Data());
        WorldBuilderRecordingInfo info;
        info.Read(reader);
        EXPECT_EQ(std::tuple(info.seed, info.maxZDistance, reader.Remaining()),
                  std::tuple(seed, distance, left));
    }
}

}  // namespace
}  // namespace kerfu
