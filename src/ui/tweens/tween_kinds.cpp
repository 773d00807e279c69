/*
 * Registers the kinds of tween and writes their blended values to the object. Apply looks its
 * target component up anew at each call and does nothing if there is none; TweenPosition falls
 * back to the local position instead, and TweenBlendShape uses the mesh it was given.
 */
#include "ui/tweens/tween_kinds.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout/layout_driver.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/blend_shape_mesh.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

// A blended value of 10, the whole shape, makes a weight of 100.
constexpr float BLEND_WEIGHT_PER_UNIT = 10;

}  // namespace

// The body is in this source file, so the kinds built on the template are registered here too,
// where it can be instantiated.
template <class Value>
void ValueTween<Value>::Declare(Fields<ValueTween>& type) {
    type.template Extends<BaseTween>()
        .Field("from", &ValueTween::from)
        .Field("to", &ValueTween::to);
}

KERFU_COMPONENT(TweenPosition);
KERFU_COMPONENT(TweenRotation);
KERFU_COMPONENT(TweenScale);
KERFU_COMPONENT(TweenColor);
KERFU_COMPONENT(TweenGradient);
KERFU_COMPONENT(TweenGroupAlpha);
KERFU_COMPONENT(TweenImageFill);
KERFU_COMPONENT(TweenSizeDelta);
KERFU_COMPONENT(TweenUIPivot);
KERFU_COMPONENT(TweenAnchors);
KERFU_COMPONENT(TweenLayoutElement);
KERFU_COMPONENT(TweenBlendShape);

void TweenPosition::Declare(Fields<TweenPosition>& type) {
    type.Extends<ValueTween>()
        .Field("fromIsOffset", &TweenPosition::fromIsOffset)
        .Field("toIsOffset", &TweenPosition::toIsOffset);
}

void TweenPosition::Apply(float value) {
    // An offset end is added to the other one: from (0, 50, 0) as an offset and to (100, 0, 0)
    // start the move at (100, 50, 0).
    const Vec3 position =
        LerpUnclamped(fromIsOffset ? to + from : from, toIsOffset ? from + to : to, value);
    auto* rect = Object()->Get<UIRect>();
    if (rect) rect->SetAnchoredPosition(position);
    // With a rectangle only z is written here. Its x and y are read back after
    // SetAnchoredPosition, since older ones would undo that move.
    Object()->SetLocalPosition(rect ? Vec3(Vec2(Object()->LocalPosition()), position.z) : position);
}

void TweenColor::Apply(float value) {
    if (auto* graphic = Object()->Get<Graphic>()) graphic->SetColor(Blend(value));
}

void TweenGradient::Declare(Fields<TweenGradient>& type) {
    type.Extends<BaseTween>().Field("gradient", &TweenGradient::gradient);
}

void TweenGradient::Apply(float value) {
    if (auto* graphic = Object()->Get<Graphic>()) graphic->SetColor(gradient.Evaluate(value));
}

void TweenGroupAlpha::Apply(float value) {
    if (auto* group = Object()->Get<CanvasGroup>()) group->alpha = Blend(value);
}

void TweenImageFill::Apply(float value) {
    if (auto* image = Object()->Get<Image>()) image->SetFillAmount(Blend(value));
}

void TweenSizeDelta::Apply(float value) {
    if (auto* rect = Object()->Get<UIRect>()) rect->SetSizeDelta(Blend(value));
}

void TweenUIPivot::Apply(float value) {
    // Clamped before blending, so a curve value of 1.2 gives exactly `to`.
    if (auto* rect = Object()->Get<UIRect>()) rect->SetPivot(Blend(Clamp01(value)));
}

void TweenAnchors::Apply(float value) {
    const Vec4 anchors = Blend(value);
    // The ends (0, 0, 1, 1) mean a lower anchor of (0, 0) and an upper one of (1, 1).
    if (auto* rect = Object()->Get<UIRect>()) rect->SetAnchors(anchors, {anchors.z, anchors.w});
}

void TweenLayoutElement::Sizes::Declare(Fields<Sizes>& type) {
    type.Field("minSize", &Sizes::minSize)
        .Field("preferredSize", &Sizes::preferredSize)
        .Field("flexibleSize", &Sizes::flexibleSize)
        .Field("priority", &Sizes::priority);
}

void TweenLayoutElement::Declare(Fields<TweenLayoutElement>& type) {
    type.Extends<BaseTween>()
        .Field("from", &TweenLayoutElement::from)
        .Field("to", &TweenLayoutElement::to);
}

void TweenLayoutElement::Apply(float value) {
    auto* layout = Object()->Get<LayoutElement>();
    if (!layout) return;
    layout->minSize = LerpUnclamped(from.minSize, to.minSize, value);
    layout->preferredSize = LerpUnclamped(from.preferredSize, to.preferredSize, value);
    layout->flexibleSize = LerpUnclamped(from.flexibleSize, to.flexibleSize, value);
    // The fraction is dropped, so between 1 and 2 the priority stays 1 until the blend reaches 2.
    layout->priority = TruncateToInt(LerpUnclamped(from.priority, to.priority, value));
    // The members above are written directly, so the element is told once, after the last of them.
    layout->Changed();
}

void TweenBlendShape::Declare(Fields<TweenBlendShape>& type) {
    type.Extends<ValueTween>()
        .Field("blendShape", &TweenBlendShape::blendShape)
        .Field("blendShapeIndex", &TweenBlendShape::blendShapeIndex);
}

void TweenBlendShape::Apply(float value) {
    // Without a mesh nothing happens. Halfway from 0 to 10 the blend is 5 and the weight 50.
    if (blendShape) blendShape->SetWeight(blendShapeIndex, Blend(value) * BLEND_WEIGHT_PER_UNIT);
}

}  // namespace kerfu
