#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace kerfu {

/// Measures once an hour how far the device's clock is off, by the date in a web server's answer.
/// The game doesn't start it.
class TimeChecker : public Component {
public:
    /// A smaller difference counts as none.
    static constexpr int THRESHOLD_IN_SECONDS = 120;

    /// Adds it to the app-wide object.
    static void Create();
    /// The server's time less the device's; zero without a checker.
    static TimeSpan GetDifference() { return instance ? instance->cachedDifference : TimeSpan(); }
    /// Calls back only when the server told the time.
    static void GetNistTime(std::function<void(DateTime)> onResult);

    bool LoadData();
    bool SaveData() const;

    static inline Handle<TimeChecker> instance;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnServerTime(DateTime serverTime);

    TimeSpan cachedDifference{};
    DateTime expiry;
};

}  // namespace kerfu
