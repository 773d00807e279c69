#pragma once

#include "engine/math/vector.h"

namespace kerfu {

class Control;

/// Whether a pad may select the control: it is navigable, and a player could press it, if need be
/// after scrolling. A dimmer therefore keeps the selection inside its popup.
bool IsReachable(const Control& control);

/// The control that a move along one axis leads to; null at the edge.
Control* FindNeighbour(const Control& from, Vec2 direction);

/// Where a pad starts: the reachable control of the highest priority, and of those the largest.
Control* FindFirstControl();

}  // namespace kerfu
