/*
 * Each retry takes the current wait and doubles it for the next, up to a limit; offline, the
 * longest wait applies.
 */
#include "online/ads/reload_backoff.h"

#include "core/global.h"
#include "online/http/marlok_connectivity.h"

namespace kerfu {

void ReloadBackoff::Retry(std::function<void()> load) {
    // While unreachable no step is taken, so the doubling resumes where it was.
    const float wait = MarlokConnectivity::Reachable() ? TakeWait() : LONGEST_WAIT;
    Global::After(Seconds(wait), std::move(load));
}

void ReloadBackoff::RetryAfterPing(std::function<void()> load) {
    if (!MarlokConnectivity::Reachable()) return Retry(std::move(load));
    MarlokConnectivity::PingTest([this, load](bool connected) {
        const float wait = TakeWait();
        Global::After(Seconds(connected ? wait : LONGEST_WAIT), load);
    });
}

float ReloadBackoff::TakeWait() {
    // From 24 it returns 24 and stores 30, because 48 is over the limit.
    return std::exchange(retryTime, std::min(2 * retryTime, LONGEST_WAIT));
}

}  // namespace kerfu
