/*
 * Checks the audio manager on a real audio template: which of its 16 pooled sources each sound
 * lands in, and how the main, glide, cave, title and outro music give way to one another. The
 * fixture loads the template and looks up the sources; the tests then raise game events or call
 * the manager, let time run and read clip, volume, pitch and playing state from those sources.
 * Sounds take the pool in turn, so the number of sounds played so far in a test tells where the
 * next one lands.
 */
#include "gameplay/audio/audio_manager.h"

#include "core/game_manager.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/base/enum_names.h"
#include "engine/base/preferences.h"
#include "engine/base/time.h"
#include "gameplay/player/player_controller.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

class AudioManagerTest : public GameTest {
public:
    AudioManagerTest() { Load("RunAudio"); }

    // Replaces the audio object with a fresh one and looks its music sources up again. The frame
    // in between lets the old object go before its successor spawns. The first call, from the
    // constructor, finds no object to destroy.
    void Load(std::string_view name) {
        if (audio) audio->Object()->Destroy();
        Frames();
        audio = Spawn(fmt::format(R"({{"template": "Audio/{}"}})", name))->Get<AudioManager>();
        main = Source("MusicMain");
        glide = Source("MusicGlide");
    }

    SoundSource* Source(std::string_view path) const {
        return audio->Object()->Require<SoundSource>(path);
    }
    // The source that the sound with this running number, from 0, should take: number 17 wraps
    // round to Source_1.
    SoundSource* Pooled(int index) const { return Source(fmt::format("Source_{}", index % 16)); }
    static auto Clip(std::string_view path) { return Resources::Require<SoundClip>(path); }

    Handle<AudioManager> audio;
    Handle<SoundSource> main, glide;
};

TEST_F(AudioManagerTest, EveryTypeHasASoundAndVariantsNeverRepeat) {
    int played = 0;
    // The counter is an int because a uint8_t would wrap at 255 and the loop would not end. Values
    // without a name are played too: they must take no source, or the index would fall out of step
    // with the pool.
    for (int value = 1; value <= UINT8_MAX; ++value) {
        const auto type = static_cast<SoundType>(value);
        AudioManager::Play(type);
        if (EnumName(type).empty()) continue;
        EXPECT_TRUE(Pooled(played)->IsPlaying()) << EnumName(type);
        // The 32 sounds go twice round the pool. A source left sounding from the first round would
        // pass the check in the second without having been started again.
        Pooled(played++)->Stop();
    }
    EXPECT_EQ(played, 32);

    // With two clips, no repeats means strict alternation. The 32 sounds before have brought the
    // pool back to source 0, so sound i lands in source i.
    audio->SetClipArray({Clip("Sounds/Back"), Clip("Sounds/Egg")}, SoundType::UI_Click);
    for (int i = 0; i < 12; ++i) {
        AudioManager::Play(SoundType::UI_Click);
        EXPECT_EQ(Pooled(i)->clip, Clip(i % 2 ? "Sounds/Back" : "Sounds/Egg"));
    }
}

// The egg sound takes source 0 and fifteen clicks fill the others. The turn of the error sound
// falls on source 0, which the egg keeps; the select sound then cuts off the click in source 1,
// and source 2 still holds its click.
TEST_F(AudioManagerTest, ANewSoundCutsOffAnyButAnImportantOne) {
    AudioManager::Play(SoundType::EggPickup);
    for (int i = 1; i < 16; ++i) AudioManager::Play(SoundType::UI_Click);
    AudioManager::Play(SoundType::UI_Error);
    AudioManager::Play(SoundType::UI_Select);
    EXPECT_EQ(Pooled(0)->clip, Clip("Sounds/Egg"));
    EXPECT_EQ(Pooled(1)->clip, Clip("Sounds/Select"));
    EXPECT_EQ(Pooled(2)->clip, Clip("Sounds/Click"));
}

TEST_F(AudioManagerTest, OnlyScaledSoundsFollowTheTimeScale) {
    Time::SetScale(0.5f);
    for (int i = 0; i < 16; ++i) AudioManager::Play(SoundType::Crash);
    // The seventeenth sound wraps round to source 0, replacing a crash there, while source 1 keeps
    // one to compare with.
    AudioManager::Play(SoundType::UI_Error);
    EXPECT_EQ(Pooled(0)->pitch, 1);
    EXPECT_EQ(Pooled(1)->pitch, 0.5f);

    // With time stopped, the unscaled sound runs to its end, while the crash is held and still
    // counts as playing.
    Time::SetScale(0);
    RunFor(3);
    EXPECT_FALSE(Pooled(0)->IsPlaying());
    EXPECT_TRUE(Pooled(1)->IsPlaying());
}

TEST_F(AudioManagerTest, AnAttachedSoundFollowsItsObjectAndOutlivesIt) {
    SceneObject* doll = Spawn(R"({"position": [1, 0, 0]})");
    // The two calls differ in their third argument: with true the source moves along with the
    // doll, with false it stays where the sound began.
    AudioManager::Play(SoundType::PlayerScream, true, true, doll);
    AudioManager::Play(SoundType::Crash, true, false, doll);
    doll->SetPosition({0, 0, 9});
    // The source needs this frame to reach the doll's new place before the doll is destroyed.
    Frames();
    doll->Destroy();
    Frames(2);
    EXPECT_TRUE(Pooled(0)->IsPlaying());
    EXPECT_EQ(Pooled(0)->Object()->Position(), Vec3(0, 0, 9));
    EXPECT_EQ(Pooled(1)->Object()->Position(), Vec3(1, 0, 0));
}

TEST_F(AudioManagerTest, TheMainMusicReturnsAfterAGlideOfAnyLength) {
    GameManager::onIntroStarted.Raise();
    for (const float seconds : {0.0f, 0.3f, 3.0f}) {
        PlayerController::onStartGlide.Raise();
        RunFor(seconds);
        // The main music stops only when its fade is complete, so after a glide shorter than the
        // fade it is still playing.
        EXPECT_EQ(main->IsPlaying(), seconds < audio->fadeDuration);
        const float level = glide->volume;
        PlayerController::onEndGlide.Raise();
        Frames();
        // The fade back must start from the level reached so far, without a jump.
        EXPECT_NEAR(glide->volume, level, 0.05f);
        RunFor(3);
        EXPECT_TRUE(main->IsPlaying());
        EXPECT_EQ(main->volume, 1);
        EXPECT_FALSE(glide->IsPlaying());
    }
}

TEST_F(AudioManagerTest, TheOutroIsHeardOnceEvenAfterADeathInMidGlide) {
    audio->StartMusic();
    audio->StartGlideFade();
    RunFor(3);
    audio->PlayOutro(true);
    // A late call to return to the main music must not break the silence before the outro or
    // replace its clip.
    audio->StartMainFade();
    RunFor(0.9f);
    EXPECT_FALSE(main->IsPlaying() || glide->IsPlaying());
    RunFor(0.2f);
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_EQ(main->clip, Clip("Music/Outro"));
    EXPECT_EQ(main->volume, 1);

    RunFor(main->clip->Duration());
    audio->PlayOutro(false);
    EXPECT_FALSE(main->IsPlaying());
}

TEST_F(AudioManagerTest, SwitchesActAtOnceAndAreKept) {
    audio->StartMusic();
    audio->EnableMusic(false);
    EXPECT_FALSE(main->IsPlaying());
    audio->EnableMusic(true);
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_FALSE(Preferences::Has("music_off"));

    audio->EnableMusic(false);
    audio->EnableSound(false);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    // Turned up by hand, so that the zero after loading can only come from the new manager
    // applying the kept switch.
    Audio::SetMasterVolume(1);
    Load("CaveAudio");
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_FALSE(audio->IsSoundEnabled() || audio->IsMusicEnabled());
    EXPECT_FALSE(Source("MusicMain/CaveTune")->IsPlaying());
}

TEST_F(AudioManagerTest, AKnockIsAsLoudAsItWasHard) {
    Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [20, 1, 20]}})");
    const auto* knock = Spawn(R"({"position": [0, 6, 0], "layer": "Boulder", "Body": {},
                                  "SphereCollider": {"radius": 0.5},
                                  "SoundSource": {"clip": "Sounds/BoulderThud"},
                                  "CollisionSound": {"velToVol": 0.05}})")
                            ->Get<SoundSource>();
    // The ball's centre falls from 6 m to 1 m: the ground's top is at 0.5 m and the radius adds
    // another 0.5 m. At about 10 m/s, times velToVol 0.05, the volume is 0.5.
    ASSERT_TRUE(RunUntil([&] { return knock->IsPlaying(); }, 3));
    EXPECT_NEAR(knock->volume, 0.5f, 0.05f);  // A fall of 5 m ends at 10 m/s.
}

TEST_F(AudioManagerTest, TheCaveTuneMakesWayForTheCredits) {
    Load("CaveAudio");
    const SoundSource* tune = Source("MusicMain/CaveTune");
    RunFor(2);
    audio->PlayCreditsMusic();
    RunFor(1);
    EXPECT_EQ(tune->volume, 0);
    EXPECT_TRUE(tune->IsPlaying()) << "it comes back, so it keeps its place";
    // Ending the credits music brings the cave tune back to full volume.
    audio->StopMusic();
    RunFor(2);
    EXPECT_TRUE(tune->IsPlaying());
    EXPECT_EQ(tune->volume, 1);
}

TEST_F(AudioManagerTest, TheTitleTuneLeadsIntoTheRunsMusicAndStaysAwayAfterTheOutro) {
    const SoundSource* tune = Source("MusicMain/TitleTune");
    RunFor(2);
    EXPECT_TRUE(tune->IsPlaying());
    EXPECT_EQ(tune->volume, 1);
    audio->StartMusic();
    RunFor(1);
    EXPECT_EQ(tune->volume, 0);
    EXPECT_FALSE(tune->IsPlaying()) << "silent for good, it is stopped";
    // The outro plays once, and then the game-over screen is quiet.
    audio->PlayOutro(false);
    ASSERT_TRUE(RunUntil([&] { return !main->IsPlaying(); }, 30));
    RunFor(2);
    EXPECT_EQ(tune->volume, 0);

    // The music switch silences it with the rest.
    Preferences::SetInt("music_off", 1);
    Load("RunAudio");
    EXPECT_FALSE(Source("MusicMain/TitleTune")->Object()->IsActive());
}

}  // namespace
}  // namespace kerfu
