/*
 * Clicks through the costume, glider, skill and settings screens and checks what a purchase or a
 * switch leaves behind. Most checks come after Restart(), so they show what was saved and not what
 * was still in memory. The purses are chosen so that the expected balance follows from the prices.
 * SoundTest adds a measure of the mixed sound, by which the audio switches are judged.
 */
#include "core/data/costume_data_set.h"
#include "core/data/glider_data.h"
#include "core/data/player_skill_set.h"
#include "core/save/game_data.h"
#include "engine/audio/audio.h"
#include "engine/base/binary_reader.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "gameplay/audio/audio_manager.h"
#include "gameplay/doll/driver.h"
#include "gameplay/doll/player_costume.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/player/player_controller.h"
#include "platform/settings.h"
#include "playtest/on_screen.h"
#include "screens/frontend/home_screen.h"
#include "support/cave_test.h"

namespace kerfu {
namespace {

using testing::Contains;
using testing::Each;

// Takes the parts in the order 0, 1, 2, so that one Each matcher can judge the whole outfit.
std::vector<std::string> Worn(const PlayerCostume& doll) {
    return {doll.GetCostume(0).ID, doll.GetCostume(1).ID, doll.GetCostume(2).ID};
}

TEST_F(CaveTest, BoughtPartsSurviveARestartAndAreWornInTheNextRun) {
    const int viking = CostumeDataSet::Instance().GetIndexFromID("costume.viking");
    GameData::SetCostumePartUnlocked(viking, CostumeLocation::Chest);
    // With the chest already unlocked, this pays for exactly the head and the legs, hence the
    // balance of 0 after the restart.
    GameData::AddPresentCoins(1500);
    Enter();
    const auto browse = [&] {
        Click("ScreenTabs/Costume");
        Click("ScreenTabs/Shop");
        // Counts from 1, as the shop opens on that index: a costume at index 4 takes three clicks.
        for (int shown = 1; shown < viking; ++shown) Click("CostumeControls/Next");
    };

    browse();
    EXPECT_THAT(Worn(*HomeScreen::instance->playerDollCostumeSystem), Each("costume.viking"));
    Click("Head/States/Purchase/Button");
    Click("Legs/States/Purchase/Button");
    Click("ScreenTabs/Start");
    // Buying does not put the costume on: the doll wore it as a preview, and leaving the shop
    // brings the old outfit back. The later click on the action button makes the choice that the
    // run uses.
    EXPECT_THAT(Worn(*HomeScreen::instance->playerDollCostumeSystem), Each("costume.rags"));

    Restart();
    EXPECT_EQ(GameData::GetTotalCoinCount(), 0);
    browse();
    Click("Action/Button");
    StartRun();
    EXPECT_THAT(Worn(*PlayerController::instance->player->Object()->GetInChildren<PlayerCostume>()),
                Each("costume.viking"));
}

TEST_F(CaveTest, ABoughtGliderIsTheOneFlown) {
    // The glider costs 250, so 10 coins must be left.
    GameData::AddPresentCoins(260);
    Enter();
    Click("ScreenTabs/Glider");
    Click("Info/Next");
    Click("Action/Button");
    Restart();
    EXPECT_EQ(GameData::GetTotalCoinCount(), 10);
    StartRun();
    // A direct call brings the glider out without having to play on to that point.
    PlayerController::instance->SpawnGlider();
    EXPECT_EQ(PlayerController::instance->glider->gliderData->ID, "glider.paperdart");
}

TEST_F(CaveTest, AVideoMakesUpTheCoinsThatASkillLacks) {
    const auto power = [] {
        return PlayerSkillSet::Instance().GetSkillOutputValue(SkillType::MoveSpeed);
    };
    // The price is drawn reddish while it cannot be paid, which the checks read as red above one
    // and a half times green.
    const auto priceColor = [] {
        return playtest::ShownAtPath("MoveSpeed/Upgrade/Text").at(0)->Require<Label>()->GetColor();
    };
    const float untrained = power();
    // One coin short of the price of 250. The video adds 20, which makes 269, and the purchase
    // then leaves 19.
    GameData::AddPresentCoins(249);
    Enter();
    Click("ScreenTabs/Skill");
    EXPECT_GT(priceColor().r, priceColor().g * 1.5f);

    Click("StatBars/MoveSpeed");
    Click("Message/Buy");
    Click("Message/WatchAd");
    RunFor(10);
    EXPECT_THAT(Texts(), Contains("269"));
    EXPECT_LT(priceColor().r, priceColor().g * 1.5f);

    // The video gives the coins but does not buy the skill, so the purchase has to be asked for
    // again.
    Click("StatBars/MoveSpeed");
    Click("Message/Buy");
    Restart();
    EXPECT_EQ(GameData::GetTotalCoinCount(), 19);
    EXPECT_EQ(GameData::GetSkillLevel(SkillType::MoveSpeed), 1);
    EXPECT_GT(power(), untrained);
}

TEST_F(CaveTest, SpaceGivesCoinsOnlyWithTheDevelopersTools) {
    GameData::AddPresentCoins(300);
    Enter();
    Press(Key::Space);
    // Waits as long as in the second half, so that coins arriving late would be noticed here too.
    RunFor(3);
    EXPECT_EQ(GameData::GetTotalCoinCount(), 300);

    Settings::Override(R"({"developerTools": true})");
    Press(Key::Space);
    RunFor(3);
    EXPECT_THAT(Texts(), Contains("400"));
    Restart();
    EXPECT_EQ(GameData::GetTotalCoinCount(), 400);
}

TEST_F(CaveTest, TheMakersScreenOffersOnlyGamesThatHaveAStorePage) {
    Enter();
    Click("ButtonRow/Settings");
    // With nothing to link to, there is no screen to go to.
    EXPECT_FALSE(Scenes::Find("ButtonGrid/MarlokButton")->Get<Button>()->IsInteractable());

    // Of the four games just this one gets a page, so the other three names must be missing from
    // the list.
    Settings::Override(R"({"makerPages": {"kite": "https://example.org/kite"}})");
    Restart();
    Click("ButtonRow/Settings");
    Click("ButtonGrid/MarlokButton");
    EXPECT_TRUE(Shows("Content/kite"));
    for (const std::string other : {"yolk", "sock", "tops"}) {
        EXPECT_FALSE(Shows("Content/" + other)) << other;
    }
}

class SoundTest : public CaveTest {
protected:
    /// The mean size of the samples mixed over the next few seconds.
    static float Loudness();
    /// Every start of the game opens the sound anew.
    static void RestartListening() {
        Restart();
        Audio::OpenRecording();
    }

    /// What the mixer leaves of a source at no volume.
    static constexpr float SILENT = 0.0005f;
};

// Notes the recording's length, lets the game run and reads just the bytes added since. The WAV
// header and all earlier sound lie in the part that is skipped. A recording must be open before
// the call.
float SoundTest::Loudness() {
    const size_t before = Audio::RecordedWav().size();
    RunFor(3);
    const Bytes wav = Audio::RecordedWav();
    BinaryReader reader(ByteView(wav).subspan(before));
    // Worked out before the loop, because reading uses up Remaining(). Two bytes make a sample, so
    // 88200 bytes count as 44100.
    const auto samples = static_cast<float>(reader.Remaining() / sizeof(int16_t));
    float sum = 0;
    while (reader.Remaining() > 0) sum += std::abs(reader.Read<int16_t>() / 32768.0f);
    return sum / samples;
}

TEST_F(SoundTest, TheSwitchesAreHeardAndKept) {
    Audio::OpenRecording();
    Enter();
    const float everything = Loudness();
    Click("ButtonRow/Settings");
    Click("ButtonGrid/Music");
    const float withoutMusic = Loudness();
    // The music has to make up more than half of the loudness, so that its absence stands out from
    // the other sounds.
    EXPECT_LT(withoutMusic, everything / 2);
    EXPECT_GT(withoutMusic, 0) << "the cave's drips and the clicks";

    RestartListening();
    EXPECT_FALSE(AudioManager::instance->IsMusicEnabled());
    EXPECT_TRUE(AudioManager::instance->IsSoundEnabled());
    EXPECT_LT(Loudness(), everything / 2);

    Click("ButtonRow/Settings");
    Click("ButtonGrid/Music");
    // Music is on again at this point and the sound goes off, yet silence is expected: the sound
    // switch mutes the music as well, while the music's own flag stays on.
    Click("ButtonGrid/Sound");
    EXPECT_LT(Loudness(), SILENT);
    RestartListening();
    EXPECT_TRUE(AudioManager::instance->IsMusicEnabled());
    EXPECT_FALSE(AudioManager::instance->IsSoundEnabled());
    EXPECT_LT(Loudness(), SILENT);
}

}  // namespace
}  // namespace kerfu
