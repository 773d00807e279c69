#pragma once

#include <deque>

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"
#include "engine/math/curve.h"

namespace kerfu {

struct BlingParams {
    float size = 1;
    float speed = 1;
    float impulseScale = 1;
    float convergence = 1;
    /// Seconds over which the icons are let out; 0 is one burst.
    float maxEmissionDuration = 0;
    Curve scaleOverLifetime = Curve::Constant(1);
};

/// Draws all flying icons of one kind as a single mesh. Positions run from 0 to 1 over its area.
class UIBlingRenderer : public Graphic {
public:
    struct Emission {
        int amount = 0;
        Vec2 from;
        Vec2 target;
        float aspect = 1;
        BlingParams params;
        /// Runs once for each burst, so several times for a stream.
        std::function<void()> onComplete;
    };

    /// The handle is a stream's; a burst has none.
    RoutineHandle Bling(Emission emission);
    void Process(float deltaTime);
    Texture* MainTexture() const override { return sprite ? sprite->texture.get() : nullptr; }

    std::shared_ptr<Sprite> sprite;
    BlingParams blingParams;

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    struct Item {
        /// True on arrival.
        bool Advance(float deltaTime);
        float Size() const;

        std::shared_ptr<const BlingParams> params;
        Vec2 pos;
        Vec2 target;
        Vec2 impulse;
        float startSqrMagnitude = 0;
        float progression = 0;
    };

    struct ActionCounter {
        int count = 0;
        std::function<void()> callback;
    };

    void EmitBurstBling(const Emission& emission, int amount);
    Routine EmitStreamBling(Emission emission);
    void CountArrival();

    std::vector<Item> activeItems;
    std::deque<ActionCounter> activeCounters;
};

}  // namespace kerfu
