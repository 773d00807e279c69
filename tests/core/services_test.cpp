/*
 * Checks the game's services on a simulated device: remote settings, quality levels, JSON limits,
 * pooling, prizes, skills, number parsing, service binding and costume parts. Tests that need
 * running services prepare files, overrides or stored preferences first, then call StartServices,
 * step time with Frames and read the results. Tests of saved progress load GameData instead and
 * change it between calls. The JSON and number tests need no fixture, as they depend on their
 * arguments alone.
 */
#include <nlohmann/json.hpp>

#include "core/android/service_connection.h"
#include "core/brasken_global.h"
#include "core/data/costume_data_set.h"
#include "core/data/costume_part.h"
#include "core/data/glider_data_set.h"
#include "core/data/player_skill_set.h"
#include "core/data/prize_data_set.h"
#include "core/game_manager.h"
#include "core/pool/object_pool.h"
#include "core/quality/quality_manager.h"
#include "core/remote/cloud_settings.h"
#include "core/remote/cloud_values.h"
#include "core/save/game_data.h"
#include "core/save/save_record.h"
#include "core/util/marlok_string.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/preferences.h"
#include "engine/base/storage.h"
#include "engine/base/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "platform/desktop/desktop_bridge.h"
#include "platform/scripted_remote_settings.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using Level = QualityManager::Level;
using testing::ElementsAre;

class CoreTest : public GameTest {
protected:
    // Called by the tests themselves and not from a SetUp, because remote sources, overrides and
    // preferences have to be in place before it runs.
    static void StartServices() {
        GameManager::LoadGameData();
        BraskenGlobal::Create();
    }
};

TEST_F(CoreTest, FailingRemoteSettingsAreRetriedEverMoreSlowly) {
    auto& remote = RemoteSettings::Install<ScriptedRemoteSettings>();
    remote.outcome = RemoteSettings::Request::State::Failed;
    StartServices();
    // Forty-five minutes in one-second frames. The gaps add up to 1 + 3 + 9 + 15 + 15 = 43
    // minutes, so another gap of 15 cannot fit and the list ends after five.
    Frames(45 * 60, /*secondsEach=*/1);
    std::vector<int64_t> minutes;
    for (size_t i = 1; i < remote.fetchTimes.size(); ++i) {
        const TimeSpan gap = remote.fetchTimes[i] - remote.fetchTimes[i - 1];
        minutes.push_back(std::chrono::floor<std::chrono::minutes>(gap).count());
    }
    // The wait triples until it meets a ceiling: 9 times 3 would be 27, but 15 is used from there
    // on.
    EXPECT_THAT(minutes, ElementsAre(1, 3, 9, 15, 15));
}

TEST_F(CoreTest, ARemoteDocumentReplacesTheDefaultsOnceItIsActive) {
    // cost_skill_upgrade holds text where a number belongs, to show that one bad entry leaves its
    // cost at 250 while the others take effect.
    ASSERT_TRUE(WriteFile(Storage::dataFolder / "remote.json", AsBytes(R"({"cost_spin": 150,
        "ask_for_age__android": false, "cost_skill_upgrade": "many"})")));
    Settings::Override(R"({"remoteSettings": {"source": "remote.json"}})");
    StartServices();
    EXPECT_EQ(CloudValues::SpinCost(), 200);
    Frames(11, 1);
    EXPECT_EQ(CloudValues::SpinCost(), 150);
    EXPECT_EQ(CloudValues::SkillUpgradeCost(), 250);
    // The key is asked for with hyphens but stored with underscores, and the fallback is true, so
    // false can come from the document alone.
    EXPECT_FALSE(CloudSettings::GetBoolean("ask-for-age--android", true));
}

TEST_F(CoreTest, QualityStartsOneStepAboveTheStoredLevelAndFallsWhenSlow) {
    Preferences::SetString("QUALITY", Settings::GetString("app.version") + "$Medium");
    StartServices();
    QualityManager& quality = *QualityManager::instance;
    EXPECT_EQ(quality.level, Level::High);
    quality.processFramerate = true;
    // Both runs last about six seconds: 234 frames at 39.5 a second here and 228 at 38.5 below.
    // The half keeps the rate clear of a whole number, so High is seen to hold at 39 and to give
    // way at 38.
    Frames(39 * 6, 1 / 39.5f);
    EXPECT_EQ(quality.level, Level::High);
    quality.ResetFPS();
    Frames(38 * 6, 1 / 38.5f);
    EXPECT_EQ(quality.level, Level::Medium);
    EXPECT_EQ(Time::FixedStep(), 1.0f / 30);

    device.memorySize = 2048;
    Frames();
    EXPECT_THAT(Preferences::GetString("QUALITY"), testing::EndsWith("$Poor"));
}

TEST(Json, ADocumentPastItsBoundsIsRefusedAsADamagedOneIs) {
    const auto members = [](size_t count) {
        std::string text = "{";
        for (size_t i = 0; i < count; ++i) text += fmt::format("{}\"k{}\": {}", i ? "," : "", i, i);
        return text + "}";
    };
    const auto nested = [](int depth) {
        return std::string(static_cast<size_t>(depth), '[') +
               std::string(static_cast<size_t>(depth), ']');
    };
    const std::string longText = "\"" + std::string(MAX_JSON_BYTES, 'x') + "\"";
    const std::string wide = "[" + members(MAX_JSON_MEMBERS) + "," + members(3) + "]";
    // As many full objects as the document may hold, and one member more.
    std::string full = "[";
    for (size_t i = 0; i < MAX_JSON_ALL_MEMBERS / MAX_JSON_MEMBERS; ++i) {
        full += members(MAX_JSON_MEMBERS) + ",";
    }
    // Taken while full still ends in a comma, so that one more object can follow; the next line
    // then turns that comma into the closing bracket.
    const std::string overfull = full + "{\"k\": 0}]";
    full.back() = ']';
    for (const auto& [text, good] : {std::pair{members(MAX_JSON_MEMBERS), true},
                                     {members(MAX_JSON_MEMBERS + 1), false},
                                     {members(100'000), false},
                                     {wide, true},
                                     {full, true},
                                     {overfull, false},
                                     {"{\"a\": " + members(MAX_JSON_MEMBERS + 1) + "}", false},
                                     {nested(MAX_JSON_DEPTH), true},
                                     {nested(MAX_JSON_DEPTH + 2), false},
                                     {longText, false}}) {
        std::string error;
        EXPECT_EQ(ParseJson(text, &error).has_value(), good) << text.substr(0, 40) << error;
    }
}

TEST_F(CoreTest, APoolReusesWhatItGetsBack) {
    auto* pool = Spawn(R"({"ObjectPool": {"objects": "@SceneTest/Pair"}})")->Get<ObjectPool>();
    GameManager::Warm(*pool, "Pair", 3);
    GameManager::Warm(*pool, "Unknown", 3);
    EXPECT_FALSE(pool->HasCheckouts());

    // Counted after warming, so an equal count later shows that GetObject handed out a warmed
    // object and made no new one.
    const int objectsBefore = SceneObject::LiveCount();
    SceneObject* object = pool->GetObject("Pair");
    EXPECT_TRUE(object->Name() == "Pair" && !object->IsActiveSelf() && !object->Parent());
    EXPECT_TRUE(pool->HasCheckouts());
    EXPECT_EQ(SceneObject::LiveCount(), objectsBefore);
}

TEST_F(CoreTest, CostumePrizesFillTheGapsBeforeTheyRepeat) {
    GameData::Load();
    for (int tier = 0; tier < 3; ++tier) {
        const auto isPrize = [&](const CostumeData& costume) {
            return costume.tier == tier && costume.isRewardable;
        };
        // A costume has three parts to win, so two rewardable costumes in a tier would give six
        // draws.
        const auto parts = 3 * std::ranges::count_if(CostumeDataSet::Instance().data, isPrize);
        for (int i = 0; i < parts; ++i) {
            const auto [costume, part] = CostumeDataSet::GetCostumePartPrize(tier);
            // Stops at the first repeat. Unlocking the part below is what moves the next draw on
            // to another one.
            ASSERT_FALSE(GameData::GetCostumePartAvailable(costume->index, part));
            EXPECT_FALSE(costume->GetMeshes(part).empty());
            GameData::SetCostumePartUnlocked(costume->index, part);
        }
        EXPECT_EQ(CostumeDataSet::GetCostumePartPrize(tier).costume->tier, tier);
    }
    EXPECT_THAT(GliderDataSet::Instance().gliderSet, testing::Each(testing::Ge(0)));
}

TEST_F(CoreTest, SkillsStopAtTheirTopAndPrizesRoundHalvesToEven) {
    GameData::Load();
    const PlayerSkillSet& skills = PlayerSkillSet::Instance();
    const auto& skill = skills.GetSkill(SkillType::MoveSpeed);
    // Starts past the top on purpose, so AddSkillLevel must leave the level as it is. The value is
    // read back through MoveSpeed, so the test relies on that skill's level being the last entry.
    GameData::Current().skillLevels.back() = skill.maxLevels + 1;
    skills.AddSkillLevel(skill.type);
    EXPECT_EQ(skills.GetSkillLevel(skill.type), skill.maxLevels + 1);
    EXPECT_FLOAT_EQ(skills.GetSkillOutputValue(skill.type), skill.skillOutputRange.y);

    // Halfway from 1 to 4 is 2.5, which goes to the even 2; rounding halves up would give 3.
    const PrizeDataSet::PrizeCategory half{
        .amountMin = 1, .amountMax = 4, .distributionCurve = Curve::Constant(0.5f)};
    EXPECT_EQ(half.DeterminePrize().amount, 2);
    for (const auto& tier : PrizeDataSet::Instance().prizeTiers) {
        EXPECT_THAT(tier.GetPrizes().size(), testing::AllOf(testing::Gt(0), testing::Le(3)));
    }
}

TEST(MarlokString, NumbersAreReadTheSameEverywhere) {
    EXPECT_EQ(MarlokString::ParseFloat("1,234.5"), 1234.5f);
    EXPECT_EQ(MarlokString::ParseFloat(" -2.5e1 "), -25.0f);
    EXPECT_EQ(MarlokString::ParseInt("+42"), 42);
    // 1e99 is too large for a float, and a comma after the decimal point does not group thousands.
    for (const char* text : {"", "nan", "1e99", "1.2,3", "+-1", "x"}) {
        EXPECT_FALSE(MarlokString::ParseFloat(text)) << text;
    }
    // 2147483648 is one past the largest 32-bit int. Unlike ParseFloat, ParseInt takes no commas,
    // and it refuses a fraction even when that is zero.
    for (const char* text : {"4.0", "2147483648", "1,000"}) {
        EXPECT_FALSE(MarlokString::ParseInt(text)) << text;
    }
}

TEST_F(CoreTest, AServiceConnectionHearsOfItsServiceAndUnbindsOnce) {
    android::content::ServiceConnection connection;
    EXPECT_FALSE(connection.Bind(android::app::Activity::Current(), "action", "package"));

    std::vector<std::string> calls;
    const android::app::Activity activity(std::make_shared<
                                          BridgeObject>([&](std::string_view method,
                                                            const BridgeArguments& arguments) {
        calls.emplace_back(method);
        // Android's bindService takes the intent, the connection and the flags, so the second
        // argument is the connection. Answering from within the call means that "connected" is
        // logged before Bind returns.
        if (method == "bindService") {
            std::get<BridgeHandle>(arguments[1])->Call("onServiceConnected", {"", BridgeHandle()});
        }
        return true;
    }));
    const Subscription listener =
        connection.OnConnected([&](const auto&) { calls.emplace_back("connected"); });
    EXPECT_TRUE(connection.Bind(activity, BridgeHandle(), 0));
    connection.Unbind(activity);
    // This second call must not reach the activity: Android throws when a connection that is not
    // bound is unbound.
    connection.Unbind(activity);
    EXPECT_THAT(calls, ElementsAre("bindService", "connected", "unbindService"));
}

TEST_F(CoreTest, ACostumePartChangesOnlyWhenAskedAndTakesItsPropsAlong) {
    const CostumeDataSet& costumes = CostumeDataSet::Instance();
    const int chef = costumes.GetIndexFromID("costume.chef");
    const int plain = 0;
    ASSERT_TRUE(costumes.GetCostume(plain).GetPropsForLocation(CostumeLocation::Chest).empty());
    const auto& apron = costumes.GetCostume(chef);
    ASSERT_EQ(apron.GetPropsForLocation(CostumeLocation::Chest).size(), 1u);

    CostumePart chest(CostumeLocation::Chest);
    chest.ChangeCostume(apron);  // a doll without limbs wears nothing
    EXPECT_TRUE(chest.currentProps.empty());

    SceneObject* doll = Spawn("{}");
    for (size_t i = 0; i < chest.limbIndices.size(); ++i) {
        chest.sceneLimbs.emplace_back(SceneObject::Create("Limb", doll)->Add<MeshRenderer>());
    }
    // Here false means that this is not a first run. The earlier try without limbs must not have
    // marked the chef's costume as worn, or this call would change nothing.
    chest.ChangeCostume(chef, false);
    ASSERT_EQ(chest.currentProps.size(), 1u);
    // A Handle turns false once its object is destroyed, which the checks after the later changes
    // rely on.
    const Handle<SceneObject> pan = chest.currentProps[0];
    EXPECT_EQ(pan->Parent(), chest.sceneLimbs[0]->Object());
    EXPECT_EQ(pan->LocalPosition(),
              apron.GetPropsForLocation(CostumeLocation::Chest)[0].localPosition);
    for (size_t i = 0; i < chest.sceneLimbs.size(); ++i) {
        EXPECT_EQ(chest.sceneLimbs[i]->mesh, apron.GetMeshes(CostumeLocation::Chest)[i]);
    }

    chest.ChangeCostume(chef, false);
    EXPECT_EQ(chest.currentProps[0].Get(), pan.Get()) << "the costume worn is left alone";
    chest.ChangeCostume(chef, true);
    Frames();
    EXPECT_FALSE(pan) << "a first run puts the costume on afresh";
    ASSERT_EQ(chest.currentProps.size(), 1u);

    const Handle<SceneObject> second = chest.currentProps[0];
    chest.ChangeCostume(plain, false);
    Frames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(chest.currentProps.empty());
    EXPECT_EQ(chest.currentCostumeIndex, plain);
}

}  // namespace
}  // namespace kerfu
