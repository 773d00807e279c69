/*
 * Moves a set of icons towards their targets and draws them as quads of one mesh. Bling emits them
 * at once or, through a routine, a few each frame; both ways end in EmitBurstBling, which fills
 * the item list and the queue of completion counters. Process must be called each frame to advance
 * the items, remove those that arrived and count them off. PopulateMesh then reads what is left.
 */
#include "ui/bling/ui_bling_renderer.h"

#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

// Compared with a squared length: an icon arrives within about 0.032 of its target, in fractions
// of the area.
constexpr float ARRIVAL_DISTANCE_SQUARED = 0.001f;

}  // namespace

KERFU_COMPONENT(UIBlingRenderer);

bool UIBlingRenderer::Item::Advance(float deltaTime) {
    progression += params->speed * deltaTime;
    // The blend starts from the current position, not the first one, so the pull grows as
    // progression adds up: at speed 1 and 0.02 s a frame, 2% of the remaining way, then 4%, then
    // 6%.
    pos = Lerp(pos + impulse * deltaTime, target, progression);
    impulse = Lerp(impulse, Vec2(), progression * params->convergence);
    return LengthSquared(target - pos) < ARRIVAL_DISTANCE_SQUARED;
}

float UIBlingRenderer::Item::Size() const {
    // Squared distances are compared, so halfway there 0.25 is left and the curve is read at 0.75.
    // An icon that starts on its target reads the curve's end.
    const float left = startSqrMagnitude > 0 ? LengthSquared(target - pos) / startSqrMagnitude : 0;
    return params->scaleOverLifetime.Evaluate(1 - left) * params->size;
}

RoutineHandle UIBlingRenderer::Bling(Emission emission) {
    if (emission.params.maxEmissionDuration > 0) {
        return StartRoutine(EmitStreamBling(std::move(emission)));
    }
    EmitBurstBling(emission, emission.amount);
    return {};
}

void UIBlingRenderer::EmitBurstBling(const Emission& emission, int amount) {
    const auto params = std::make_shared<const BlingParams>(emission.params);
    for (int i = 0; i < amount; ++i) {
        // Positions are fractions of width and height, so y is scaled by width / height to keep
        // the scatter round on screen.
        const Vec2 impulse =
            Random::InsideUnitCircle() * params->impulseScale * Vec2(1, emission.aspect);
        activeItems.push_back({params, emission.from, emission.target, impulse,
                               LengthSquared(emission.target - emission.from)});
    }
    if (emission.onComplete) activeCounters.push_back({amount, emission.onComplete});
    MarkMeshDirty();
}

Routine UIBlingRenderer::EmitStreamBling(Emission emission) {
    // Measured once, for the whole stream: 100 icons over 1 s at 0.02 s a frame give 2 a frame. A
    // share that rounds to 0 becomes 1, or the loop would never end.
    const float share = Time::Delta() / emission.params.maxEmissionDuration;
    const int perFrame = std::max(RoundToInt(static_cast<float>(emission.amount) * share), 1);
    for (int remaining = emission.amount; remaining > 0; remaining -= perFrame) {
        EmitBurstBling(emission, std::min(perFrame, remaining));
        co_await NextFrame();
    }
}

void UIBlingRenderer::Process(float deltaTime) {
    if (activeItems.empty()) return;
    // Runs backwards so that erasing skips no item. Items that a completion callback adds go to
    // the end, behind i, and first move in the next call.
    for (size_t i = activeItems.size(); i-- > 0;) {
        if (!activeItems[i].Advance(deltaTime)) continue;
        activeItems.erase(activeItems.begin() + static_cast<ptrdiff_t>(i));
        CountArrival();
    }
    MarkMeshDirty();
}

void UIBlingRenderer::CountArrival() {
    // An arrival is not matched to its own burst: it counts down the oldest counter still waiting.
    if (activeCounters.empty() || --activeCounters.front().count > 0) return;
    // Taken out of the queue before it runs, as the callback may emit again and push a new
    // counter.
    const auto callback = std::move(activeCounters.front().callback);
    activeCounters.pop_front();
    callback();
}

void UIBlingRenderer::PopulateMesh(UIMesh& mesh) {
    for (const Item& item : activeItems) {
        // Moves the origin to the middle of the area: 0.5 becomes 0, and 1 on a width of 640
        // becomes 320.
        const Vec2 middle = Area().Size() * (item.pos - 0.5f);
        const float half = item.Size() / 2;
        mesh.AddQuad(Rect::FromCorners(middle - half, middle + half), ToColor32(GetColor()));
    }
}

}  // namespace kerfu
