#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/base/event.h"
#include "playtest/options.h"

namespace kerfu::playtest {

/// A command could not do what its line asks.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The running game, on virtual time.
class Session {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;

    struct FrameRecord {
        double simMs = 0;
        double frameMs = 0;
        double triangles = 0;
        double drawCalls = 0;
    };

    explicit Session(Options options) : options(std::move(options)) {}

    /// Fails when the game logs an error.
    void Frame();
    void Wait(float seconds);
    /// Lets frames pass until `condition` holds; false when `seconds` ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// Fails when the machine can't draw.
    void Draw();

    const Options options;
    /// The frames since the last `stats`.
    std::vector<FrameRecord> frames;
    Event<> onFrameEnded;
};

}  // namespace kerfu::playtest
