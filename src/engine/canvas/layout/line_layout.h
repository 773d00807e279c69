#pragma once

#include "engine/canvas/layout/layout_driver.h"

namespace kerfu {

/// Lines its children up along one axis; across it they keep their own anchors. A label is as long
/// as its text and gives way when room is short, and any other child keeps its size, unless a
/// `LayoutElement` says otherwise.
class LineLayout : public LayoutDriver {
public:
    enum class Align { Start, Center, End };

    static void Declare(Fields<LineLayout>& type);

    float spacing = 0;
    /// Before the first child and after the last.
    Vec2 padding;
    Align align = Align::Center;
    /// Makes its own rectangle just as long as its children need, up to `maxLength` if that is set.
    bool fit = false;
    float maxLength = 0;

protected:
    explicit LineLayout(int axis) : axis(axis) {}
    void Arrange() override;

private:
    const int axis;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

}  // namespace kerfu
