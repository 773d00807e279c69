#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace kerfu {

class SoundClip;
class SoundSource;

/// A scene's sound: effects by type, the saved sound and music switches, and the music, which
/// plays on the children "MusicMain" and "MusicGlide".
class AudioManager : public Component {
public:
    enum class SoundType : uint8_t {
        None = 0,
        UI_Button_Forward,
        UI_Button_Back,
        UI_Error,
        UI_Click,
        UI_Select,
        UI_WooshIn,
        UI_WooshOut,
        UI_ToggleOn,
        UI_ToggleOff,

        Crash = 64,
        PlayerScream,
        PlayerHurt,
        SmallDustImpact,
        CoinPickup,
        DistantExplosion,
        TreeHit,
        ShieldPickup,
        Bounce,
        ShortScream,
        GrassHit,
        ShieldPickupOff,
        TimePickupOn,
        TimePickupOff,
        WaterSplash,
        MissileLaunch,
        MissilePickup,
        PresentAwardSmall,
        PresentAwardMedium,
        CoinsSpent,
        StaminaPickup,
        EggPickup,
        GliderPickup,
    };

    using Clips = std::vector<std::shared_ptr<SoundClip>>;

    /// How one type of sound is played.
    struct SoundEffect {
        static void Declare(Fields<SoundEffect>& fields);

        /// Never the same one twice in a row; null when there are none.
        std::shared_ptr<SoundClip> GetRandomClip();

        SoundType type = SoundType::None;
        Clips clips;
        float volume = 1;
        float pitch = 1;
        bool timeScalePitch = true;
        int lastIndex = 0;
        /// It is never cut off to make room for another sound.
        bool important = false;
        float minDistance = 10;
        float maxDistance = 50;
    };

    static void Declare(Fields<AudioManager>& type);

    /// `PlaySoundEffect` on the scene's manager; silent in a scene without one.
    static void Play(SoundType type, bool spatial3D = false, bool attach = false,
                     SceneObject* parentSource = nullptr);

    /// A positional sound is heard from `parentSource`, and follows it when attached.
    void PlaySoundEffect(SoundType type, bool spatial3D = false, bool attach = false,
                         SceneObject* parentSource = nullptr);
    void SetClipArray(Clips clips, SoundType type);

    void EnableSound(bool enable);
    void EnableMusic(bool enable);
    bool IsSoundEnabled() const { return soundEnabled; }
    bool IsMusicEnabled() const { return musicEnabled; }

    void StartMusic();
    void StopMusic();
    /// Ends the run's music, once.
    void PlayOutro(bool delayed);
    void PlayOutroDrums();
    void PlayCreditsMusic();
    /// Halves the music's volume, or restores it.
    void DipMusic();
    void StartGlideFade();
    void StartMainFade();

    void OnCreate() override;

    void OnEnable() override;
    void OnUpdate() override;

    static inline Handle<AudioManager> instance;

    /// The outro is the end of this scene's music.
    bool mainScene = true;
    std::vector<SoundEffect> soundEffects;
    float outroDelay = 1;
    std::shared_ptr<SoundClip> outroClip;
    float defaultVolume = 1;
    Curve crossFadeCurve;
    float fadeDuration = 1.5f;

private:
    enum class Fade { None, ToGlide, ToMain };

    void ShowMusicObjects(bool shown);
    bool MusicIsOver() const { return mainScene && outroPlayed; }
    void StartFade(Fade direction, SoundSource& rising);
    void StepFade(SoundSource& rising, SoundSource& falling);

    /// Indexed by type.
    std::array<SoundEffect*, UINT8_MAX + 1> sortedEffects{};
    Handle<SoundSource> musicMainSource;
    Handle<SoundSource> musicGlideSource;
    bool soundEnabled = true;
    bool musicEnabled = true;
    bool musicPlaying = false;
    bool outroPlayed = false;
    bool dipped = false;
    Fade fade = Fade::None;
    float fadeProgress = 0;
};

using SoundType = AudioManager::SoundType;
using SoundEffect = AudioManager::SoundEffect;

}  // namespace kerfu
