#pragma once

#include "ui/graphics/shape_graphic.h"

namespace kerfu {

/// A disc, pie or ring around its pivot, filled anticlockwise from three o'clock. Its border size
/// is a fraction of the radius.
class UICircle : public ShapeGraphic {
public:
    /// The texture spans the whole circle, or each segment.
    enum class TextureFillMode { Fill, Segment };

    static void Declare(Fields<UICircle>& type);

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { Change(fillAmount, amount); }
    /// Segments of a full turn.
    void SetResolution(int segments) { Change(resolution, segments); }
    void SetTextureFillMode(TextureFillMode mode) { Change(textureFillMode, mode); }

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    int resolution = 32;
    float fillAmount = 1;
    TextureFillMode textureFillMode = TextureFillMode::Fill;
};

}  // namespace kerfu
