/*
 * Keeps a row of labels moving left and refills it from a feed that repeats. Each step moves only
 * the front label, places the others behind it one by one, adds labels until the row reaches the
 * right edge, and takes out the front one once it has left. Labels taken out wait in two pools,
 * one per template, for `Spawn` to reuse. `firstTickerStatIndex` is the feed place of the front
 * label, and `lastTickerStatIndex` leads to the next text to spawn.
 */
#include "missions/stats_ticker.h"

#include "engine/base/time.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

/// Of `spacing`, the gap after a name, which belongs closer to its value.
constexpr float NAME_GAP_SHARE = 0.33f;
/// Texts spawned in one frame at most, so that a very wide ticker can't stall a frame.
constexpr int MAX_SPAWNS_PER_FRAME = 31;

UIRect& RectOf(const Label& text) {
    return UIRect::Of(*text.Object());
}

}  // namespace

KERFU_COMPONENT(StatsTicker);

void StatsTicker::Declare(Fields<StatsTicker>& type) {
    type.Field("spacing", &StatsTicker::spacing).Field("speed", &StatsTicker::speed);
}

void StatsTicker::OnCreate() {
    templateText = Object()->Require<Label>("NameText");
    templateValueText = Object()->Require<Label>("ValueText");
    templateText->Object()->SetActive(false);
    templateValueText->Object()->SetActive(false);
    rectTransform = &UIRect::Of(*Object());
}

void StatsTicker::OnEnable() {
    statsStrings = GetTickerStatsFunc ? GetTickerStatsFunc() : std::vector<std::string>();
    if (statsStrings.empty()) return Object()->SetActive(false);
    firstTickerStatIndex = lastTickerStatIndex = 0;
    // Fills the row without moving it, so that it isn't blank before the first update.
    Step(0);
}

void StatsTicker::OnUpdate() {
    Step(Time::Delta());
}

void StatsTicker::OnDisable() {
    for (auto* list : {&activeStatsTexts, &textPoolTexts, &valuePoolTexts}) {
        for (const auto& text : *list) {
            if (text) text->Object()->Destroy();
        }
        // The row must be empty when `OnEnable` sets both indices back to 0, or they would no
        // longer match the labels.
        list->clear();
    }
}

void StatsTicker::Step(float seconds) {
    if (statsStrings.empty()) return;
    if (activeStatsTexts.empty()) Spawn();
    UIRect& first = RectOf(*activeStatsTexts.front());
    first.SetAnchoredPosition(first.AnchoredPosition() - Vec2(speed * seconds, 0));
    for (size_t place = 1; place < activeStatsTexts.size(); ++place) AlignToPredecessor(place);

    const float width = rectTransform->Size().x;
    for (int spawned = 0; spawned < MAX_SPAWNS_PER_FRAME && X(*activeStatsTexts.back()) < width;
         ++spawned) {
        Spawn();
        // Has to come before the loop tests again, since the test reads the newest label's
        // position.
        AlignToPredecessor(activeStatsTexts.size() - 1);
    }

    const Label& leaving = *activeStatsTexts.front();
    // True once the label's right edge is past the ticker's left edge: a label 50 wide stays at
    // -50 and leaves at -51.
    if (X(leaving) < -Width(leaving)) {
        const Handle<Label> text = activeStatsTexts.front();
        (firstTickerStatIndex % 2 == 0 ? textPoolTexts : valuePoolTexts).push_back(text);
        activeStatsTexts.erase(activeStatsTexts.begin());
        text->Object()->SetActive(false);
        firstTickerStatIndex = (firstTickerStatIndex + 1) % static_cast<int>(statsStrings.size());
    }
}

void StatsTicker::Spawn() {
    const int index = lastTickerStatIndex % static_cast<int>(statsStrings.size());
    const bool name = index % 2 == 0;
    auto& pool = name ? textPoolTexts : valuePoolTexts;
    const Label& original = name ? *templateText : *templateValueText;
    Handle<Label> text;
    if (!pool.empty()) {
        text = pool.front();
        pool.erase(pool.begin());
    } else {
        text = InstantiateInactive(original.Object(), Object())->Get<Label>();
    }
    text->Object()->SetParent(Object(), Keep::LocalPose);
    text->Object()->SetActive(true);
    text->SetText(statsStrings[index]);
    UIRect& rect = RectOf(*text);
    rect.SetAnchoredPosition(RectOf(original).AnchoredPosition());
    // A pooled label still has the width of its old text, and both alignment and removal go by the
    // width.
    rect.SetLength(0, text->PreferredLength(0));
    activeStatsTexts.push_back(text);
    ++lastTickerStatIndex;
}

void StatsTicker::AlignToPredecessor(size_t place) {
    const Label& before = *activeStatsTexts[place - 1];
    const int feedPosition = firstTickerStatIndex + static_cast<int>(place - 1);
    // Only odd or even matters, so the position needn't wrap for a feed of whole name and value
    // pairs. With `spacing` 60, a name at 0 that is 50 wide puts its value at 50 + 19.8 = 69.8; if
    // that is 30 wide, the next name lands at 159.8.
    const float gap = feedPosition % 2 == 0 ? NAME_GAP_SHARE * spacing : spacing;
    const Vec2 at = RectOf(before).AnchoredPosition();
    RectOf(*activeStatsTexts[place]).SetAnchoredPosition({at.x + Width(before) + gap, at.y});
}

float StatsTicker::X(const Label& text) {
    return RectOf(text).AnchoredPosition().x;
}

float StatsTicker::Width(const Label& text) {
    return RectOf(text).Size().x;
}

}  // namespace kerfu
