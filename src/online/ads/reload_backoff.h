#pragma once

#include <functional>

namespace kerfu {

/// Spaces out the attempts to load one kind of ad: 3, 6, 12, 24 and then 30 seconds of game time,
/// and always 30 while offline. It must outlive its waits.
class ReloadBackoff {
public:
    void Reset() { retryTime = FIRST_WAIT; }

    void Retry(std::function<void()> load);
    /// The same, but a storage that doesn't answer also counts as offline.
    void RetryAfterPing(std::function<void()> load);

private:
    static constexpr float FIRST_WAIT = 3;
    static constexpr float LONGEST_WAIT = 30;

    float TakeWait();

    float retryTime = FIRST_WAIT;
};

}  // namespace kerfu
