/*
 * Checks how a missions document is read, and how a newer copy from a server takes the place of
 * the packaged one. The first tests call Config::Setup on text alone and look at defaults,
 * refusals, number ranges and versions. The next ones start the engine with an empty, a bare or
 * the shipped document and test the content of the last. The patch tests publish a master
 * configuration that names a path on a local server, serve a copy there, skip time until a check
 * is due and let it settle before they look at the active set.
 */
#include "engine/assets/resources.h"
#include "engine/base/date_text.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "missions/missions_state.h"
#include "missions/missions_test.h"
#include "platform/settings.h"

namespace kerfu {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Config = MissionsSystem::Config;

// Writes each grant as rank, reward and quantity, so a whole list can be compared at once. An
// empty reward id leaves two spaces in a row.
std::vector<std::string> Grants(const MissionsSystem::Achievement& ach) {
    std::vector<std::string> grants;
    for (const auto& grant : ach.rewards_)
        grants.push_back(fmt::format("{} {} {}", grant.rankId_, grant.rewardId_, grant.qty_));
    return grants;
}

TEST(MissionsConfigTest, ReadsEveryKeyWithItsDefaults) {
    Config config;
    ASSERT_TRUE(config.Setup(R"({
      "ranks": [{"id": "a", "multiplier": 2}, {"id": "b", "multiplier": 1.5, "desc": "B"},
                {"id": "c", "multiplier": "3"}],
      "rewardSets": [],
      "achSets": [{"id": "s", "number-active": 2.9, "starts": "nonsense", "achievements": [
        {"id": "short", "conditions": [{"stat": "x", "value": [5, 10]}], "reward": {"qty": 7, "rewardId": "coins"}},
        {"id": "both", "reward": {"qty": 7}, "rewards": [{"rankId": "b", "rewardId": "eggs", "qty": 1}]}
      ]}, {"id": "t", "ends": "nonsense"}, {}],
      "updated": "2027-03-01T02:00:00+02:00",
      "minimum-version": "1.4"
    })"));
    // Stops here if there are no ranks, since the next line goes through the optional.
    ASSERT_TRUE(config.usingRanks());
    const auto& ranks = *config.ranks_;
    // A text missing from the document falls back to a translation key built from the id.
    EXPECT_EQ(ranks[0].title_, "t9n:rank.a.title");
    EXPECT_EQ(ranks[0].desc_, "t9n:rank.a.desc");
    EXPECT_EQ(ranks[1].desc_, "B");
    EXPECT_EQ(ranks[0].multiplier, 2.0);
    EXPECT_EQ(ranks[2].multiplier, 1.0);  // a text is ignored
    // An empty list still counts as using reward sets; a document without the key doesn't, as the
    // next test shows.
    EXPECT_TRUE(config.usingRewardSets());
    EXPECT_FALSE(config.rewards_.has_value());

    const auto& set = config.achSets_.at(0);
    // 2.9 is cut to 2, not rounded.
    EXPECT_EQ(set.activeCount_, 2);
    // A start that can't be read leaves the set open from the beginning, while an end that can't
    // be read closes it. An end that is missing altogether means no end.
    EXPECT_EQ(set.starts_, DateTime::Min());
    EXPECT_EQ(set.ends_, DateTime::Max());
    EXPECT_EQ(config.achSets_.at(1).ends_, DateTime::Min());  // closed for good
    EXPECT_EQ(config.achSets_.at(2).activeCount_, -1);
    EXPECT_EQ(config.achSets_.at(2).recurs_, MissionsSystem::Recurs::Never);
    EXPECT_TRUE(config.achSets_.at(2).id_.empty());

    const auto& shorthand = set.achievements_.at(0);
    EXPECT_EQ(shorthand.title_, "t9n:ach.short.title");
    // The value may be a number or a list; the list [5, 10] answers 5 here.
    EXPECT_EQ(shorthand.conditions_.at(0).value_(), 5);
    EXPECT_EQ(shorthand.conditions_.at(0).comparison_, MissionsSystem::Comparison::Equal);
    // The shorthand becomes one grant per rank, quantity times multiplier and cut to a whole
    // number: 7 * 2 = 14, 7 * 1.5 = 10.5 gives 10, and rank "c" uses the default of 1.
    EXPECT_THAT(Grants(shorthand), ElementsAre("a coins 14", "b coins 10", "c coins 7"));
    // Where an achievement has both forms, the full list wins and the shorthand is not expanded.
    EXPECT_THAT(Grants(set.achievements_.at(1)), ElementsAre("b eggs 1"));
    EXPECT_EQ(set.achievements_.at(1).Goal(), 0);

    // The offset is applied: 02:00 at +02:00 is midnight in UTC.
    EXPECT_EQ(config.lastUpdated_, *ParseIsoDateTime("2027-03-01T00:00:00Z"));
    EXPECT_EQ(config.minimumVersion, MissionsVersion::Parse("1.4"));
    EXPECT_FALSE(config.maximumVersion);
    EXPECT_TRUE(config.JsonStringMatches(*config.rawJson));
}

TEST(MissionsConfigTest, AShorthandWithoutRanksGrantsNothing) {
    Config config;
    ASSERT_TRUE(config.Setup(R"({"achSets": [{"achievements": [{"reward": {"qty": 7}}]}]})"));
    // With no ranks to expand over, the shorthand leaves no grants at all.
    EXPECT_TRUE(config.achSets_[0].achievements_[0].rewards_.empty());
    EXPECT_FALSE(config.usingRewardSets());
}

TEST(MissionsConfigTest, ADocumentThatCantBeReadIsRefusedWhole) {
    // Some neighbours of these are tolerated: a multiplier given as text is ignored, but an active
    // count given as text refuses the document; an active count of 2.9 is cut, but a quantity of
    // 1.5 is refused. A version needs two to four numeric parts.
    const char* refused[] = {
        "[]",
        "{",
        R"({"ranks": {}})",
        R"({"ranks": [1]})",
        R"({"ranks": [{"id": 5}]})",
        R"({"ranks": [{"value": 1.0}]})",
        R"({"stats": [1]})",
        R"({"achSets": [{"recurs": "Sometimes"}]})",
        R"({"achSets": [{"number-active": "2"}]})",
        R"({"achSets": [{"achievements": [{"conditions": [{"stat": "x"}]}]}]})",
        R"({"achSets": [{"achievements": [{"conditions": [{"value": 1}]}]}]})",
        R"({"achSets": [{"achievements": [{"conditions": [{"stat": "x", "value": []}]}]}]})",
        R"({"achSets": [{"achievements": [{"conditions": [{"stat": "x", "value": 1, "comparison": "Most"}]}]}]})",
        R"({"achSets": [{"achievements": [{"reward": {"qty": 1.5}}]}]})",
        R"({"rewardSets": [{"id": "x"}]})",
        R"({"rewardSets": [{"rewards": []}]})",
        R"({"maximum-version": "1"})",
        R"({"minimum-version": "1.2.3.4.5"})",
        R"({"minimum-version": "1.x"})",
    };
    for (const char* text : refused) {
        Config config;
        // Loads a good document first, so that a refused one can be seen to leave the old content
        // whole and not half replaced.
        ASSERT_TRUE(config.Setup(R"({"stats": ["kept"]})"));
        EXPECT_FALSE(config.Setup(text)) << text;
        EXPECT_THAT(config.stats_, ElementsAre("kept")) << text;
    }
}

TEST(MissionsConfigTest, NumbersBeyondTheirRangeAreHeldToIt) {
    struct Case {
        const char* activeCount;
        const char* multiplier;
        int expectedActive;
        int64_t expectedQty;
    };
    // Quantities start from 7, so 1.5 gives 10.5 and then 10, and -1.5 gives -10: cutting goes
    // toward zero. 3e9 lies above the largest 32-bit value, 2147483647, and is held there. In C++
    // converting a double that doesn't fit the integer is undefined, so the limit has to apply
    // before the conversion.
    const Case cases[] = {
        {"1e30", "1e300", INT32_MAX, INT64_MAX},
        {"-1e30", "-1e300", INT32_MIN, INT64_MIN},
        {"3e9", "1.5", INT32_MAX, 10},
        {"-2.9", "-1.5", -2, -10},
    };
    for (const auto& [activeCount, multiplier, expectedActive, expectedQty] : cases) {
        Config config;
        ASSERT_TRUE(config.Setup(fmt::format(
            R"({{"ranks": [{{"id": "r", "multiplier": {}}}],
                "achSets": [{{"number-active": {}, "achievements": [{{"reward": {{"qty": 7}}}}]}}]}})",
            multiplier, activeCount)))
            << activeCount;
        const auto& set = config.achSets_.at(0);
        EXPECT_EQ(set.activeCount_, expectedActive) << activeCount;
        EXPECT_EQ(set.achievements_.at(0).rewards_.at(0).qty_, expectedQty) << multiplier;
    }
}

TEST(MissionsConfigTest, VersionsCompareByTheirParts) {
    // Goes through the optional without asking, so it is meant for texts that parse.
    const auto v = [](const char* text) { return *MissionsVersion::Parse(text); };
    // A part that is left out ranks below 0, so "1.4" and "1.4.0" are different versions. This
    // decides the refusal of a maximum of "1.5" further down.
    EXPECT_LT(v("1.4"), v("1.4.0"));
    // Parts compare as numbers; as text, "1.10" would come before "1.4.2".
    EXPECT_LT(v("1.4.2"), v("1.10"));
    EXPECT_EQ(v("1.4.0.0"), v("1.4.0.0"));
    EXPECT_FALSE(MissionsVersion::Parse("1..2"));
    EXPECT_FALSE(MissionsVersion::Parse("-1.2"));
}

TEST_F(MissionsTest, WithoutAPackagedDocumentTheEngineRunsEmptyAndNeverChecks) {
    Package("");
    Start();
    EXPECT_TRUE(MissionsSystem::ActiveConfig().achSets_.empty());
    EXPECT_TRUE(MissionsSystem::ShippedStats().empty());
    Time::Skip(2h);
    EXPECT_FALSE(MissionsSystem::patchExpired());
}

TEST_F(MissionsTest, APackagedDocumentIsAlsoFoundWithoutItsExtension) {
    const auto root = profile.Path() / "bare";
    const std::string document = R"({"achSets": []})";
    ASSERT_TRUE(WriteFile(root / "Game/bare", AsBytes(document)));
    // A trap for the last expectation: cutting "v1.2/missing" at its last dot would leave "v1" and
    // find this file.
    ASSERT_TRUE(WriteFile(root / "Game/v1", AsBytes(document)));
    Resources::AddRoot(root);
    EXPECT_EQ(MissionsSystem::LoadResourceJson("bare.json"), document);
    EXPECT_FALSE(MissionsSystem::LoadResourceJson("absent.json"));
    // A dot in a folder is no extension.
    EXPECT_FALSE(MissionsSystem::LoadResourceJson("v1.2/missing"));
}

TEST_F(MissionsTest, TheShippedDocumentIsReadable) {
    // Nothing is packaged here, so the engine reads the document that ships with the game, and the
    // loop below tests that content.
    Start();
    const Config& config = MissionsSystem::ActiveConfig();
    ASSERT_TRUE(config.usingRanks());
    EXPECT_TRUE(config.usingRewardSets());
    EXPECT_GT(config.achSets_.size(), 3u);
    EXPECT_THAT(MissionsSystem::ShippedStats(), testing::Contains("distance"));
    // Every condition's statistic is one that the document lists, or a companion of one.
    for (const auto& set : config.achSets_) {
        for (const auto& ach : set.achievements_) {
            // A title that still starts with this prefix is the fallback key, so the document gave
            // no title of its own.
            EXPECT_FALSE(ach.title_.starts_with("t9n:")) << ach.id_;
            for (const auto& condition : ach.conditions_) {
                EXPECT_THAT(config.stats_,
                            testing::Contains(std::string(BaseStatName(condition.stat_))));
                // Where several conditions must hold together, a plain or per-round stat starts
                // over at every evaluation in which they don't, so progress could never build up
                // over a run's batches of changes.
                if (ach.conditions_.size() >= 2) {
                    EXPECT_FALSE(
                        IsPlainStat(condition.stat_) ||
                        condition.stat_.ends_with(MissionsSystem::UserStat::PER_ROUND_SUFFIX))
                        << ach.id_ << " " << condition.stat_;
                }
                // Counts of days have no baseline: in a set that starts over they would complete
                // again at once.
                if (set.recurs_ != MissionsSystem::Recurs::Never &&
                    set.recurs_ != MissionsSystem::Recurs::Once) {
                    EXPECT_TRUE(
                        IsPlainStat(condition.stat_) ||
                        condition.stat_.ends_with(MissionsSystem::UserStat::PER_ROUND_SUFFIX))
                        << ach.id_ << " " << condition.stat_;
                }
            }
        }
    }
}

/// A remote copy from a web server on this machine, named by the master configuration.
class MissionsPatchTest : public MissionsTest {
protected:
    static constexpr const char* PATH = "/missions.json";

    // The app is 1.5.0 and the packaged copy is stamped 1 March, so a remote copy must carry a
    // later stamp and version bounds that admit 1.5.0. Starting is left to the tests, which first
    // decide what the server answers.
    void SetUp() override {
        Settings::Override(R"({"app": {"version": "1.5.0"}})");
        Package(Copy("2027-03-01T00:00:00Z", "packaged", "", 1));
        PublishMaster(fmt::format(R"({{"missionsConfig": "@{}"}})", PATH));
    }

    // The extra text goes in between two keys as it stands, so it must bring its own trailing
    // comma. The one reward has quantity 2, which makes 6 with the default multiplier and 2 with
    // the packaged copy's 1.
    static std::string Copy(const std::string& updated, const std::string& setId,
                            const std::string& more = "", int multiplier = 3) {
        return fmt::format(R"({{"updated": "{}", {} "ranks": [{{"id": "r", "multiplier": {}}}],
                             "achSets": [{{"id": "{}", "achievements": [{{"id": "a", "reward": {{"qty": 2}}}}]}}]}})",
                           updated, more, multiplier, setId);
    }

    void Serve(const std::string& document, const std::string& control = "max-age=60") {
        server.Serve(PATH, {document, {{"Cache-Control", control}}});
    }

    static std::string ActiveSet() { return MissionsSystem::ActiveConfig().achSets_.at(0).id_; }

    /// Waits for the check that is under way, and for its swap.
    [[nodiscard]] bool Settle() {
        // If the wait fails, the frames are skipped and the answer is false. The comma makes the
        // right side true after running two frames, in which the new document is swapped in.
        return Await([] { return !State().patching; }) && (Frames(2), true);
    }
};

TEST_F(MissionsPatchTest, ANewerRemoteCopyReplacesThePackagedOne) {
    Serve(Copy("2027-03-02T00:00:00Z", "remote"));
    int changes = 0;
    const auto listening = MissionsSystem::onChangedMissionsConfig.Subscribe([&] { ++changes; });
    Start();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ActiveSet(), "remote");
    EXPECT_EQ(changes, 1);
    // Its shorthand expands over its own ranks, not over the packaged copy's.
    EXPECT_THAT(Grants(MissionsSystem::ActiveConfig().achSets_[0].achievements_[0]),
                ElementsAre("r  6"));
    EXPECT_THAT(MissionsSystem::ShippedStats(), testing::IsEmpty());
    // The same text again later is not read again, and the next check waits at least 5 minutes.
    EXPECT_GE(State().patchContentExpires, Time::UtcNow() + 4min);
    Time::Skip(6min);
    Frames();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(changes, 1);
}

TEST_F(MissionsPatchTest, AMalformedStaleOrForeignCopyLeavesThePackagedOne) {
    // In order: broken JSON, a stamp that is equal and so not newer, a minimum equal to the app's
    // own version, a maximum of 1.5, which ranks below 1.5.0, and a key of the wrong type. The
    // minimum is thus exclusive.
    const std::string refused[] = {
        "{ nonsense",
        Copy("2027-03-01T00:00:00Z", "same-stamp"),
        Copy("2027-03-02T00:00:00Z", "too-new", R"("minimum-version": "1.5.0",)"),
        Copy("2027-03-02T00:00:00Z", "too-old", R"("maximum-version": "1.5",)"),
        Copy("2027-03-02T00:00:00Z", "type", R"("stats": "distance",)"),
    };
    Start();
    for (const std::string& document : refused) {
        // Even "no-store" doesn't shorten the wait after a refusal, as the last expectation of the
        // loop shows.
        Serve(document, "no-store");
        Time::Skip(61min);  // past the hour that a refused copy waits
        Frames();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(ActiveSet(), "packaged") << document;
        EXPECT_GT(State().patchContentExpires, Time::UtcNow() + 59min) << document;
    }
    // A copy for this version, stamped later, is then taken.
    Serve(Copy("2027-03-02T00:00:00Z", "accepted",
               R"("minimum-version": "1.4.9", "maximum-version": "1.5.0.1",)"));
    Time::Skip(61min);
    Frames();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ActiveSet(), "accepted");
}

TEST_F(MissionsPatchTest, AServerThatIsGoneRetriesInAnHour) {
    // The server goes away before the start, so the very first check already fails.
    server.Stop();
    Start();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ActiveSet(), "packaged");
    EXPECT_FALSE(MissionsSystem::patchExpired());
    Time::Skip(61min);
    EXPECT_TRUE(MissionsSystem::patchExpired());
}

}  // namespace
}  // namespace kerfu
