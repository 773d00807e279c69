/*
 * Shares out a rectangle's length among its children along one axis. Each child first yields a
 * Wish of minimum, preferred and flexible length. Arrange adds these up, sizes its own rectangle
 * if asked to, and then places the children one after another.
 */
#include "engine/canvas/layout/line_layout.h"

#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

// Lengths along the layout's axis; flexible is a weight, not a length.
struct Wish {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// Null when no enabled element exists. On equal priority the first one found stays.
const LayoutElement* RulingElement(const SceneObject& child) {
    const LayoutElement* ruling = nullptr;
    for (const LayoutElement* element : child.GetAll<LayoutElement>()) {
        if (element->IsEnabled() && (!ruling || element->priority > ruling->priority)) {
            ruling = element;
        }
    }
    return ruling;
}

Wish WishOf(SceneObject& child, int axis) {
    const LayoutElement* element = RulingElement(child);
    // Negative means not stated, and is replaced below.
    Wish wish{-1, -1, 0};
    if (element) {
        wish = {element->minSize[axis], element->preferredSize[axis],
                std::max(element->flexibleSize[axis], 0.0f)};
    }
    if (auto* label = child.Get<Label>(); label && wish.preferred < 0) {
        wish.preferred = label->PreferredLength(axis);
    } else if (wish.preferred < 0 && wish.min < 0 && wish.flexible == 0) {
        // With nothing stated, the current size becomes the minimum, so the child doesn't shrink
        // when room is short.
        wish.min = UIRect::Of(child).Size()[axis];
    }
    // A label without a stated minimum gets 0 here and can give way completely.
    wish.min = std::max(wish.min, 0.0f);
    wish.preferred = std::max(wish.preferred, wish.min);
    return wish;
}

}  // namespace

KERFU_COMPONENT(RowLayout);
KERFU_COMPONENT(ColumnLayout);

void LineLayout::Declare(Fields<LineLayout>& type) {
    type.Field("spacing", &LineLayout::spacing)
        .Field("padding", &LineLayout::padding)
        .Field("align", &LineLayout::align)
        .Field("fit", &LineLayout::fit)
        .Field("maxLength", &LineLayout::maxLength);
}

void LineLayout::Arrange() {
    const std::vector<SceneObject*> children = ArrangedChildren(*Object());
    std::vector<Wish> wishes;
    const float gaps = spacing * std::max(static_cast<float>(children.size()) - 1, 0.0f);
    // Padding and gaps count in both sums, as they can't shrink.
    Wish total{padding.x + padding.y + gaps, padding.x + padding.y + gaps};
    for (SceneObject* child : children) {
        const Wish& wish = wishes.emplace_back(WishOf(*child, axis));
        total = {total.min + wish.min, total.preferred + wish.preferred,
                 total.flexible + wish.flexible};
    }
    if (fit) {
        // Done before the room is measured, so that the children are shared the new length.
        Rectangle().SetLength(
            axis, maxLength > 0 ? std::min(total.preferred, maxLength) : total.preferred);
    }

    const float room = Area().Size()[axis];
    // How far all children get from minimum to preferred: with sums of 100 and 300 and a room of
    // 200 it is 0.5, and nothing is spare.
    const float granted = InverseLerp(total.min, total.preferred, room);
    const float spare = room - Lerp(total.min, total.preferred, granted);
    const float share = total.flexible > 0 ? std::max(spare, 0.0f) / total.flexible : 0;
    // Flexible children use up the spare room, so alignment matters only without them. Align
    // counts 0, 1, 2: a spare of 60 moves a centred row by 30 and an end-aligned one by 60.
    float start = padding.x + (share > 0 ? 0 : spare * static_cast<float>(align) / 2);
    for (size_t i = 0; i < children.size(); ++i) {
        const Wish& wish = wishes[i];
        const float length = Lerp(wish.min, wish.preferred, granted) + wish.flexible * share;
        UIRect::Of(*children[i]).PlaceAlong(axis, start, length);
        start += length + spacing;
    }
}

}  // namespace kerfu
