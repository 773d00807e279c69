#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kerfu {

class Graphic;
class UIShadow;

/// Pushes one colour to several graphics and shadows whenever it changes.
struct ColorGroup {
    static void Declare(Fields<ColorGroup>& type);

    void SyncColor();
    void SetColor(Color newColor);
    /// What is added keeps its own colour until the group's next change.
    void AddElement(Graphic* graphic);
    void AddShadow(UIShadow* shadow);

    Color color;
    Color lastColor;
    std::vector<Handle<Graphic>> elements;
    std::vector<Handle<UIShadow>> shadows;
};

/// One colour group, whose "color" an animation can drive.
class UIColorGroup : public Component, public ColorGroup {
public:
    static void Declare(Fields<UIColorGroup>& type);

private:
    void OnUpdate() override { SyncColor(); }
    void OnFieldsAnimated() override { SyncColor(); }
};

class UIColorGroupSet : public Component {
public:
    static void Declare(Fields<UIColorGroupSet>& type);

    void SetColor(Color color, size_t index) { colorGroups.at(index).SetColor(color); }
    /// Groups beyond the list keep their colours.
    void SetColors(std::span<const Color> colors);

    std::vector<ColorGroup> colorGroups;

private:
    void OnUpdate() override;
};

/// Swings its graphic between two colours on the unscaled clock.
class ImageColourCycle : public Component {
public:
    static void Declare(Fields<ImageColourCycle>& type);

    Color colorStart{1, 0, 0, 1};
    Color colorEnd{0, 1, 0, 1};
    /// Seconds for one way.
    float duration = 1;
    bool applyAlpha = true;

private:
    void OnUpdate() override;
};

}  // namespace kerfu
