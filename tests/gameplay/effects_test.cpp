/*
 * Checks that effects play where and when they should: from triggers, from animation events, after
 * impacts and with the doll's speed. Each test starts with the doll flying clear of the track,
 * sets something off and reads the particle systems or components that it should have changed.
 */
#include "engine/particles/particle_system.h"
#include "gameplay/ambient/speed_effects.h"
#include "gameplay/doll/random_limb_torque.h"
#include "gameplay/effects/fx_manager.h"
#include "gameplay/effects/impact_effect.h"
#include "support/run_test.h"

namespace kerfu {
namespace {

class Effects : public RunTest {
protected:
    Effects() { ThrowClear({0, 0, 20}); }

    /// The system that played that type last.
    static ParticleSystem& Latest(FXType type) {
        // The list is indexed by the enum's value, so its entries must stand in the order of
        // FXType.
        const FXManager::FX& fx = FXManager::instance->FXList[static_cast<size_t>(type)];
        return *fx.pool[fx.poolIndex];
    }
};

TEST_F(Effects, ATriggersEffectFliesOnWithTheBodyThatEntered) {
    // The zone's near face is 3 m ahead; at 20 m/s the doll reaches it in 0.15 s, within the
    // quarter second that follows.
    SpawnAtDoll(R"({"layer": "Zone", "FXTrigger": {"enter": "CrystalDestroy", "sound": true},
                    "BoxCollider": {"trigger": true, "center": [0, 0, 4], "size": [20, 20, 2]}})");
    RunFor(0.25f);
    EXPECT_FALSE(Latest(FXType::CrystalDestroy).Particles().empty());
    EXPECT_GT(Latest(FXType::CrystalDestroy).extraVelocity.z, 10);
}

TEST_F(Effects, AnAnimationEventPlaysAnEffectAndPassesItsMessageOn) {
    // The dots point the effect and its message at the bomb itself, so the message reaches its own
    // AE_DisableObject and switches it off.
    SceneObject* bomb = SpawnAtDoll(R"({"AE_DisableObject": {}, "AE_PlayFX": {"fx": "Explosion",
        "sound": "Crash", "xForm": ".", "objectToMessage": ".", "message": "DisableObject"}})");
    bomb->SendMessage("PlayEffect");
    EXPECT_EQ(Latest(FXType::Explosion).Object()->Position(), bomb->Position());
    EXPECT_FALSE(bomb->IsActive());
}

TEST_F(Effects, ARestedLimbFlailsAgainAfterHalfASecond) {
    auto& limb = *player->player->Object()->GetInChildren<RandomLimbTorque>();
    auto& impact = *limb.Object()->Add<ImpactEffect>();
    impact.RLTController = &limb;
    impact.DisableLimbController();
    // The two runs bracket the half second: still resting at 0.45 s, flailing again at 0.55 s.
    RunFor(0.45f);
    EXPECT_FALSE(limb.IsEnabled());
    RunFor(0.1f);
    EXPECT_TRUE(limb.IsEnabled());
}

// Above the lowest speed the streaks stretch in proportion to it and fade in along their curve;
// below it, or once the doll is dead, they stop and vanish.
TEST_F(Effects, SpeedStreaksStretchWithSpeedAndStopWhenSlowOrDead) {
    const StreakController& streaks = *Scenes::FindFirst<StreakController>();
    const ParticleSystem& system = *streaks.Object()->Get<ParticleSystem>();
    std::vector<float> stretchPerSpeed;
    // 30 lies below the lowest speed, and 48 after it shows that the streaks start again. Zero
    // stands for death and comes last, as the doll stays dead.
    for (const float speed : {45.0f, 60.0f, 30.0f, 48.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        const bool dead = speed == 0;
        if (dead) {
            player->KillPlayer(DeathType::Impaled);
        } else {
            ThrowClear({0, 0, speed});
        }
        Frames();
        // A frame of flight changes the speed that was thrown, so the expectations use the
        // measured one.
        const float measured = player->GetCurrentVelocityMagnitude();
        if (dead || measured < streaks.minMagStart) {
            EXPECT_FALSE(system.IsPlaying());
            EXPECT_EQ(system.lengthScale, 0);
            EXPECT_EQ(system.startColor.a, 0);
            continue;
        }
        EXPECT_TRUE(system.IsPlaying());
        stretchPerSpeed.push_back(system.lengthScale / measured);
        EXPECT_NEAR(system.startColor.a,
                    streaks.alphaCurve.Evaluate(measured / streaks.maxMagEnd) * streaks.maxAlpha,
                    0.02f);
    }
    // 45, 60 and 48 must each have left a ratio; without this check, speeds that all fell below
    // the minimum would go unnoticed.
    ASSERT_EQ(stretchPerSpeed.size(), 3U);
    EXPECT_NEAR(stretchPerSpeed[1], stretchPerSpeed[0], 0.01f * stretchPerSpeed[0]);
    EXPECT_NEAR(stretchPerSpeed[2], stretchPerSpeed[0], 0.01f * stretchPerSpeed[0]);
}

}  // namespace
}  // namespace kerfu
