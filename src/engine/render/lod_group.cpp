/*
 * Picks which level's renderers are seen, by comparing the group's size with the height the camera
 * sees at its distance. The box is measured at the first choice after the levels are set, then
 * reused; levels change visibility only through the renderers' hiddenByLod flag.
 */
#include "engine/render/lod_group.h"

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(LodGroup);

void LodGroup::Level::Declare(Fields<Level>& type) {
    type.Field("screenHeight", &Level::screenHeight).Field("renderers", &Level::renderers);
}

void LodGroup::Declare(Fields<LodGroup>& type) {
    type.Field("levels", &LodGroup::levels);
}

void LodGroup::SetLevels(std::vector<Level> newLevels) {
    // Must come before the swap: the old renderers would otherwise stay hidden, with no level left
    // to free them.
    Show(-1);
    levels = std::move(newLevels);
    bounds = {};
}

void LodGroup::ChooseLevel(const Camera& camera) {
    if (bounds.IsEmpty()) Measure();
    const Vec3 size = bounds.Size() * glm::abs(Object()->WorldScale());
    const float distance =
        glm::distance(Object()->TransformPoint(bounds.Center()), camera.Object()->Position());
    const float height = std::max({size.x, size.y, size.z}) * RenderQuality::Current().lodBias;
    const float viewHeight = camera.ViewHeightAt(distance);
    // With levels at 0.5 and 0.1, a height of 2 in a view of 10 fails 5 but passes 1, giving index
    // 1. If none fits, the index is levels.size(), which hides every level.
    const auto fitting = std::ranges::find_if(
        levels, [&](const Level& level) { return height >= level.screenHeight * viewHeight; });
    Show(static_cast<int>(fitting - levels.begin()));
}

void LodGroup::OnDisable() {
    Leave();
    Show(-1);
}

void LodGroup::Show(int level) {
    if (std::exchange(shown, level) == level) return;
    for (int i = 0; i < std::ssize(levels); ++i) {
        for (Renderer* renderer : levels[i].renderers) {
            if (renderer) renderer->hiddenByLod = level >= 0 && i != level;
        }
    }
}

void LodGroup::Measure() {
    const Mat4 toLocal = glm::inverse(Object()->WorldMatrix());
    for (const Level& level : levels) {
        for (const Renderer* renderer : level.renderers) {
            if (renderer) bounds.Include(renderer->WorldBounds().Transformed(toLocal));
        }
    }
}

}  // namespace kerfu
