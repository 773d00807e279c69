#pragma once

#include <string>

namespace kerfu {

/// A line of text that shows over the game for a moment. A new one replaces the last.
class ToastOverlay {
public:
    static void Show(const std::string& text, float seconds);
};

}  // namespace kerfu
