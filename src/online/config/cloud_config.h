#pragma once

#include <functional>
#include <string>

#include "engine/base/date_time.h"

namespace kerfu {

/// The master configuration: one signed document that says where the other remote documents are,
/// and whether this version must be updated. A text that it lacks is empty.
class CloudConfig {
public:
    enum class VersionCheckResult { Valid, Blacklisted, UpdateRequired };

    /// Null when none was ever obtained. Don't keep the pointer.
    using Callback = std::function<void(const CloudConfig*)>;

    /// Calls back once: at once with a fresh copy in memory, or when there is nothing to ask.
    static void GetCurrent(Callback callback);
    static void Refresh(Callback callback);
    static bool HasExpired();

    /// Valid whenever the check can't be made.
    static void CheckUpdateRequired(std::function<void(VersionCheckResult)> shouldUpdate);
    static VersionCheckResult JudgeVersion(std::string_view versionFile);

    /// Valid only when the signature is good and the payload is a JSON object.
    explicit CloudConfig(std::string_view txt);

    bool valid = false;
    /// Where the next refresh goes.
    std::string uri;
    /// "true", or the address of the version file.
    std::string updateRequiredUri;
    std::string bundleRootUri;
    std::string imageShareText;
    std::string loadingScreenConfigUri;
    std::string translationPatchConfigUri;
    std::string missionsConfigUri;
    std::string xpromoconfigUri;
    std::string messagesLocalFolderUri;
    std::string messagesGlobalFolderUri;
    DateTime expiry;
};

}  // namespace kerfu
