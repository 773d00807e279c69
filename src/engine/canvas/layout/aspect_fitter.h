#pragma once

#include "engine/canvas/layout/layout_driver.h"

namespace kerfu {

/// Keeps its rectangle at a ratio of width to height.
class AspectFitter : public LayoutDriver {
public:
    enum class Mode { FitInParent, CoverParent, WidthFromHeight, HeightFromWidth };

    static void Declare(Fields<AspectFitter>& type);

    float Ratio() const { return ratio; }
    void SetRatio(float widthOverHeight);

    Mode mode = Mode::FitInParent;

protected:
    void Arrange() override;

private:
    float ratio = 1;
};

}  // namespace kerfu
