/*
 * Serves values straight from a public map, so a test's change shows at once and Activate has
 * nothing to do. Requests are over when returned, unless `outcome` is set to Running.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/base/time.h"
#include "platform/remote_settings.h"

namespace kerfu {

/// Remote settings that are whatever a test says, and active at once.
class ScriptedRemoteSettings : public RemoteSettings {
public:
    using Values = std::map<std::string, std::string>;

    explicit ScriptedRemoteSettings(Values values = {}) : values(std::move(values)) {}

    std::shared_ptr<const Request> Fetch(TimeSpan) override {
        fetchTimes.push_back(Time::UtcNow());
        // Copies `outcome`, so changing it later affects only new requests.
        return std::make_shared<Request>(Request{outcome});
    }
    void Activate() override {}
    std::optional<std::string> Value(const std::string& key) const override {
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    }
    std::shared_ptr<const Request> RefreshInstallationToken() override {
        // The token is there even when `outcome` is a failure.
        return std::make_shared<Request>(Request{outcome, "token"});
    }

    Values values;
    Request::State outcome = Request::State::Succeeded;
    std::vector<DateTime> fetchTimes;
};

}  // namespace kerfu
