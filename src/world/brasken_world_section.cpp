/*
 * Works out a section's slope axes and camera markers once in Setup, and measures heights against
 * its slope line on request. The axes come from the override object if there is one, otherwise
 * from the start and end points.
 */
#include "world/brasken_world_section.h"

#include "engine/scene/fields.h"
#include "gameplay/camera/gizmo_dummy_xform.h"

namespace kerfu {

KERFU_COMPONENT(BraskenWorldSection);

void BraskenWorldSection::Declare(Fields<BraskenWorldSection>& type) {
    type.Extends<WorldSection>()
        .Field("isWaterSection", &BraskenWorldSection::isWaterSection)
        .Field("sectionDirectionOverride", &BraskenWorldSection::sectionDirectionOverride);
}

void BraskenWorldSection::Setup() {
    WorldSection::Setup();
    if (SceneObject* points = Object()->Find("ActionCameraPoints")) {
        const auto markers = points->GetAllInChildren<GizmoDummyXForm>();
        actionCameraPoints.assign(markers.begin(), markers.end());
    }
    Vec3 travel;
    if (sectionDirectionOverride) {
        travel = sectionDirectionOverride->Forward();
        sectionDirection = -travel;
    } else {
        travel = Normalized(endPoint->LocalPosition() - startPoint->LocalPosition());
        sectionDirection = Normalized(startPoint->Position() - endPoint->Position());
    }
    // A quarter turn of the travel direction about the x axis. Travel (0, -0.6, 0.8) gives (0,
    // 0.8, 0.6), which is perpendicular to it.
    sectionUp = {travel.x, travel.z, -travel.y};
}

// Measured vertically, with z as the progress along the section. If the line falls from 0 to -50
// over a length of 100, a point halfway at y = -20 is 5 above it.
float BraskenWorldSection::GetHeightAboveYLine(const Vec3& point) const {
    const Vec3 start = startPoint->Position();
    return point.y - Lerp(start.y, endPoint->Position().y, (point.z - start.z) / sectionLength);
}

}  // namespace kerfu
