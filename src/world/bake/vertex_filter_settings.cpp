/*
 * Tests whether an HSV colour lies in the filter's box and shifts it by a factor and an offset per
 * component. The shifting methods don't call Matches, so the caller decides whether a colour
 * qualifies.
 */
#include "world/bake/vertex_filter_settings.h"

#include "engine/scene/fields.h"

namespace kerfu {

void VertexFilterSettings::Declare(Fields<VertexFilterSettings>& type) {
    type.Field("hueMin", &VertexFilterSettings::hueMin)
        .Field("hueMax", &VertexFilterSettings::hueMax)
        .Field("satMin", &VertexFilterSettings::satMin)
        .Field("satMax", &VertexFilterSettings::satMax)
        .Field("valMin", &VertexFilterSettings::valMin)
        .Field("valMax", &VertexFilterSettings::valMax)
        .Field("hueMul", &VertexFilterSettings::hueMul)
        .Field("hueAdd", &VertexFilterSettings::hueAdd)
        .Field("satMul", &VertexFilterSettings::satMul)
        .Field("satAdd", &VertexFilterSettings::satAdd)
        .Field("valMul", &VertexFilterSettings::valMul)
        .Field("valAdd", &VertexFilterSettings::valAdd);
}

// Both bounds are inclusive. The hue range can't cross the wrap point: a hueMin of 0.9 with a
// hueMax of 0.1 matches nothing.
bool VertexFilterSettings::Matches(const Vec3& hsv) const {
    return glm::all(glm::greaterThanEqual(hsv, Vec3(hueMin, satMin, valMin))) &&
           glm::all(glm::lessThanEqual(hsv, Vec3(hueMax, satMax, valMax)));
}

void VertexFilterSettings::ApplyHSV(Vec3& hsv) const {
    // Scales first, then adds, so the offset isn't scaled.
    hsv = hsv * Vec3(hueMul, satMul, valMul) + Vec3(hueAdd, satAdd, valAdd);
    // fract wraps in both directions: 1.1 becomes 0.1, and -0.2 becomes 0.8.
    hsv.x = Clamp01(glm::fract(hsv.x));
}

Color VertexFilterSettings::ApplyModifier(Vec3 hsv) const {
    ApplyHSV(hsv);
    return Color::FromHsv(hsv);
}

}  // namespace kerfu
