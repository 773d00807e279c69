/*
 * Spreads the arranged children around a circle that fits the shorter side of the area; a second
 * component marks its object as ignored by layouts, then removes itself.
 */
#include "ui/layout/radial_layout_group.h"

#include "engine/canvas/layout/layout_driver.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(RadialLayoutGroup);
KERFU_COMPONENT(IgnoreLayout);

void RadialLayoutGroup::Declare(Fields<RadialLayoutGroup>& type) {
    type.Field("arc", &RadialLayoutGroup::arc)
        .Field("offset", &RadialLayoutGroup::offset)
        .Field("alignToDirection", &RadialLayoutGroup::alignToDirection);
}

void RadialLayoutGroup::OnUpdate() {
    const std::vector<SceneObject*> children = LayoutDriver::ArrangedChildren(*Object());
    const float radius = std::min(Area().width, Area().height) / 2;
    float index = 0;
    for (SceneObject* child : children) {
        // Four children on an arc of 360 with offset 0 get turns of 0, -90, -180 and -270 degrees.
        // Dividing by the count, not by one less, keeps the last off the first.
        const Quat turn =
            AngleAxis(offset - index++ * arc / static_cast<float>(children.size()), FORWARD);
        child->SetLocalPose(turn * UP * radius, alignToDirection ? turn : Quat());
    }
}

void IgnoreLayout::OnCreate() {
    auto* element = Object()->Get<LayoutElement>();
    if (!element) element = Object()->Add<LayoutElement>();
    element->ignoreLayout = true;
    element->Changed();
    Destroy();
}

}  // namespace kerfu
