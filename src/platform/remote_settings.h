#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "platform/service.h"

namespace kerfu {

/// Tunable values that can change without a new build, and the installation's identity.
class RemoteSettings : public Service<RemoteSettings> {
public:
    /// Work that the caller watches from the main thread.
    struct Request {
        enum class State { Running, Succeeded, Failed, Cancelled };

        State state = State::Running;
        std::string result;
    };

    /// Gets the newest values without making them visible. Ones younger than `maxAge` will do.
    virtual std::shared_ptr<const Request> Fetch(TimeSpan maxAge) = 0;
    /// Makes the fetched values visible, also to later launches.
    virtual void Activate() = 0;
    /// An active value, as text; nothing when the service holds none.
    virtual std::optional<std::string> Value(const std::string& key) const = 0;

    /// The result is the token that identifies this installation.
    virtual std::shared_ptr<const Request> RefreshInstallationToken() = 0;
};

}  // namespace kerfu
