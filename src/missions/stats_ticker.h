#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kerfu {

class Label;
class UIRect;

/// A row of statistics that scrolls from right to left: a name, its value, the next name, and so
/// on, starting over after the last.
///
/// Its children "NameText" and "ValueText" are the templates of the two kinds of text, anchored
/// on the ticker's left edge with their pivots on their own left.
class StatsTicker : public Component {
public:
    static void Declare(Fields<StatsTicker>& type);

    /// Names at even places and values at odd ones. Without a feed, or with an empty one, the
    /// ticker hides itself whenever it is shown.
    static inline std::function<std::vector<std::string>()> GetTickerStatsFunc;

    /// The texts on screen, left to right.
    const std::vector<Handle<Label>>& ActiveTexts() const { return activeStatsTexts; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Step(float seconds);
    void Spawn();
    /// Puts the text at `place` on screen right behind the one before it.
    void AlignToPredecessor(size_t place);
    static float X(const Label& text);
    static float Width(const Label& text);

    Handle<Label> templateText;
    Handle<Label> templateValueText;
    std::vector<Handle<Label>> activeStatsTexts;
    std::vector<Handle<Label>> textPoolTexts;
    std::vector<Handle<Label>> valuePoolTexts;
    UIRect* rectTransform = nullptr;
    std::vector<std::string> statsStrings;
    int firstTickerStatIndex = -1;
    int lastTickerStatIndex = -1;
    /// Pixels after a value; a name is followed by a third of it.
    float spacing = 60;
    /// Pixels a second.
    float speed = 1;
};

}  // namespace kerfu
