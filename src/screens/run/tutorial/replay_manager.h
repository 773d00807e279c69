#pragma once

#include <functional>

#include "engine/math/vector.h"

namespace kerfu {

class UIRect;

/// The way to a system's own recorder of screen videos. This platform has none, so it never
/// records.
class ReplayManager {
public:
    static bool IsStarting() { return false; }
    static void StartRecording(bool /*enableMic*/) {}
    static void Discard() {}
    /// Offers the recording beside `anchor`, and calls back when that offer closes.
    static void ShowUI(const UIRect& anchor, const std::function<void()>& callback);
    /// The same, in fractions of the screen.
    static void ShowUI(Vec2 /*anchorPos*/, Vec2 /*anchorSize*/,
                       const std::function<void()>& /*callback*/) {}

    static inline bool canRecord = false;
    static inline bool isRecording = false;
    static inline bool hasRecording = false;
};

}  // namespace kerfu
