#pragma once

#include "engine/canvas/image.h"
#include "engine/math/curve.h"

namespace kerfu {

/// A sprite squeezed under a curve, in upright strips.
class CurveImage : public Image {
public:
    static void Declare(Fields<CurveImage>& type);

    /// The top edge's height from left to right, in fractions of the rectangle.
    Curve curveTop = Curve::Constant(1);
    int xSegments = 1;

protected:
    void PopulateMesh(UIMesh& mesh) override;
};

}  // namespace kerfu
