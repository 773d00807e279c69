#pragma once

#include "engine/canvas/graphic.h"

namespace kerfu {

/// A rounded panel, from a flat chip to a moulded button. Its shades derive from its one colour.
/// Lengths are in canvas units; a radius of half the shorter side or more gives a pill or a disc.
class Box : public Graphic {
public:
    static void Declare(Fields<Box>& type);

    float radius = 16;
    /// Width of the line around it, which lies within the area.
    float outline = 0;
    Color outlineColor = Color::Black();
    /// Height of the darker side that shows below the face.
    float lip = 0;
    /// How much lighter the top of the face is, from 0 to 1.
    float shine = 0;
    /// How far a soft shadow falls below it.
    float shadow = 0;
    /// When above 0, only a frame of this width is drawn.
    float frame = 0;

    void Draw(CanvasPainter& painter) override;

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    /// Whether the group that it is drawn in leaves its colours' alpha as they are.
    bool inOpaqueGroup = true;
};

}  // namespace kerfu
