#pragma once

#include <map>

#include "engine/scene/routine.h"
#include "platform/remote_settings.h"

namespace kerfu {

/// Remote settings from a JSON object at the path or address of the setting
/// "remoteSettings.source". Without a source there are no values.
class DesktopRemoteSettings : public RemoteSettings {
public:
    DesktopRemoteSettings();

    std::shared_ptr<const Request> Fetch(TimeSpan maxAge) override;
    void Activate() override;
    std::optional<std::string> Value(const std::string& key) const override;
    std::shared_ptr<const Request> RefreshInstallationToken() override;

private:
    using Values = std::map<std::string, std::string>;

    static std::optional<Values> Parse(const std::optional<std::string>& document);
    Routine Download(std::string address, std::shared_ptr<Request> request);
    void Complete(Request& request, const std::optional<std::string>& document);

    Values fetched;
    Values active;
    std::optional<DateTime> fetchTime;
};

}  // namespace kerfu
