#pragma once

#include "engine/canvas/text/glyph_graphic.h"

namespace kerfu {

/// A glyph of the icon font, by name, as large as the shorter side of its area.
class Icon : public GlyphGraphic {
public:
    static void Declare(Fields<Icon>& type);

    const std::string& Name() const { return name; }
    /// An empty name shows nothing; an unknown one is a `ResourceError`.
    void SetName(std::string newName);

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    std::string name;
    Glyph glyph;
};

}  // namespace kerfu
