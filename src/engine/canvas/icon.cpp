/*
 * Looks up a glyph of the icon font when the name is set, and draws it in the middle of its area.
 */
#include "engine/canvas/icon.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"

namespace kerfu {
namespace {

/// The middle of an icon's square, in ems from the pen.
const Vec2 ICON_MIDDLE(0.5f, 0.375f);

}  // namespace

KERFU_COMPONENT(Icon);

void Icon::Declare(Fields<Icon>& type) {
    type.Extends<GlyphGraphic>().Property("name", &Icon::Name, &Icon::SetName);
}

void Icon::SetName(std::string newName) {
    // An empty name leaves the old glyph in place, which is why PopulateMesh tests the name.
    if (!Change(name, newName) || name.empty()) return;
    glyph = Font::Named("icons").Find(name);
    if (glyph.index == 0) {
        throw ResourceError(
            fmt::format("\"{}\": the icon font has no \"{}\"", Object()->Path(), name));
    }
}

void Icon::PopulateMesh(UIMesh& mesh) {
    if (name.empty()) return;
    const Rect area = Area();
    const float size = std::min(area.width, area.height);
    // At size 40 and centre (0, 0) the pen starts at (-20, -15).
    const PlacedGlyph placed{glyph, area.Center() - ICON_MIDDLE * size};
    AddGlyphs(mesh, {&placed, 1}, size);
}

}  // namespace kerfu
