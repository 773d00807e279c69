/*
 * Keeps graphics and shadows in a shared colour, and swings a single graphic between two. A group
 * compares its colour with the last one pushed and touches its members only on a difference, so
 * the components can call SyncColor every frame at little cost. That also picks up values written
 * straight into the field, as an animation does.
 */
#include "ui/colors/ui_color_group.h"

#include "engine/base/time.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

constexpr float SAME_COLOR_DISTANCE_SQUARED = 1e-10f;

}  // namespace

KERFU_COMPONENT(UIColorGroup);
KERFU_COMPONENT(UIColorGroupSet);
KERFU_COMPONENT(ImageColourCycle);

void ColorGroup::Declare(Fields<ColorGroup>& type) {
    type.Field("color", &ColorGroup::color)
        .Field("elements", &ColorGroup::elements)
        .Field("shadows", &ColorGroup::shadows);
}

void ColorGroup::SyncColor() {
    // The limit is squared, so it stands for a distance of 0.00001, far below one step of an 8-bit
    // channel (about 0.004).
    if (LengthSquared((color - lastColor).Rgba()) < SAME_COLOR_DISTANCE_SQUARED) return;
    for (Graphic* graphic : elements) {
        if (graphic) graphic->SetColor(color);
    }
    for (UIShadow* shadow : shadows) {
        if (shadow) shadow->effectColor = color;
    }
    lastColor = color;
}

void ColorGroup::SetColor(Color newColor) {
    color = newColor;
    SyncColor();
}

void ColorGroup::AddElement(Graphic* graphic) {
    elements.emplace_back(graphic);
    // Pushes only if the colour was changed directly since the last sync; the new element then
    // gets it with the rest.
    SyncColor();
}

void ColorGroup::AddShadow(UIShadow* shadow) {
    shadows.emplace_back(shadow);
    SyncColor();
}

void UIColorGroup::Declare(Fields<UIColorGroup>& type) {
    type.Extends<ColorGroup>();
}

void UIColorGroupSet::Declare(Fields<UIColorGroupSet>& type) {
    type.Field("colorGroups", &UIColorGroupSet::colorGroups);
}

void UIColorGroupSet::SetColors(std::span<const Color> colors) {
    for (size_t i = 0; i < std::min(colors.size(), colorGroups.size()); ++i) SetColor(colors[i], i);
}

void UIColorGroupSet::OnUpdate() {
    for (ColorGroup& group : colorGroups) group.SyncColor();
}

void ImageColourCycle::Declare(Fields<ImageColourCycle>& type) {
    type.Field("colorStart", &ImageColourCycle::colorStart)
        .Field("colorEnd", &ImageColourCycle::colorEnd)
        .Field("duration", &ImageColourCycle::duration)
        .Field("applyAlpha", &ImageColourCycle::applyAlpha);
}

void ImageColourCycle::OnUpdate() {
    Graphic& image = *Object()->Require<Graphic>();
    // With a duration of 2, t is 0.5 after 1 s, 1 after 2 s and 0.5 again after 3 s. A duration of
    // 0 holds colorStart.
    const float t = duration > 0 ? PingPong(Time::UnscaledNow(), duration) / duration : 0;
    const Color color = Lerp(colorStart, colorEnd, t);
    // Without applyAlpha the graphic keeps its own alpha, so a fade set elsewhere survives.
    image.SetColor(applyAlpha ? color : color.WithAlpha(image.GetColor().a));
}

}  // namespace kerfu
