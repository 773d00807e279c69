#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace kerfu {

class BlingItem;
class UIRect;

/// Bursts icons out of a point and flies them one after another into a counter. Its object sits at
/// the origin of its canvas, and all positions are in that canvas's space.
class ItemBlinger : public Component {
public:
    /// Timings, in seconds, for up to `handleBlingCountsUnder` icons.
    struct BlingMoveParameters {
        static void Declare(Fields<BlingMoveParameters>& type);

        int handleBlingCountsUnder = 0;
        /// The burst, and the flight.
        float moveDurationA = 0;
        float moveDurationB = 0;
        /// Waited after the burst, for each icon before it.
        float sequenceDelayB = 0;
    };

    static void Declare(Fields<ItemBlinger>& type);

    /// Flies to `targetXForm`. The callback runs when all have landed, or the next bling starts.
    void SpawnBling(const Vec3& startPos, int amount, std::function<void()> callback = {});
    void SpawnBling(const Vec3& startPos, const Vec3& endPos, int amount,
                    std::function<void()> callback = {});

    UIRect* TargetCanvas() const;
    bool IsBlinging() const { return blinging; }

    Event<> onFinishedBling;
    /// With the value of the icon that landed.
    Event<int> onItemIncrement;
    /// What a coin counter should show while icons land.
    int blingCoinCount = 0;

    Handle<SceneObject> blingItem;
    Handle<SceneObject> targetXForm;
    Curve burstOutCurve;
    Curve toTargetCurve;
    float spawnRadius = 200;
    int maxBlingCount = 50;
    int poolSize = 101;
    float speed = 1;
    std::vector<BlingMoveParameters> blingMovementDynamics = {{1, 0.25f, 0.5f, 0.15f},
                                                              {20, 0.3f, 1.155f, 0.024f},
                                                              {25, 0.3f, 1.155f, 0.022f},
                                                              {50, 0.3f, 0.99f, 0.007f}};

private:
    friend class BlingItem;

    void OnStart() override;
    void OnUpdate() override;

    BlingItem* GetBling();
    int NextValue() const;
    void Land(int value);
    void PlaySound();

    std::vector<Handle<BlingItem>> allBling;
    size_t blingIndex = 0;
    BlingMoveParameters blingPreset;
    std::function<void()> completeCallback;
    int activeBlingCount = 0;
    int currentReward = 0;
    bool blinging = false;
    bool soundPlayed = false;
};

}  // namespace kerfu
