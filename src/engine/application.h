#pragma once

#include "engine/base/event.h"

namespace kerfu {

/// The state of the program as a whole.
class Application {
public:
    /// In the background: no frames run.
    static bool IsPaused();
    /// On a change, tells every created component on an active object.
    static void SetPaused(bool paused);

    static void RequestQuit();
    static bool IsQuitRequested();

    /// The system asks for memory back.
    static inline Event<> onLowMemory;

private:
    friend class Engine;

    static void NotifyQuit();
};

}  // namespace kerfu
