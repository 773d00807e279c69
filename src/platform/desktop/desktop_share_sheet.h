#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/share_sheet.h"

namespace kerfu {

/// Sharing on a desktop: the file is copied to the user's pictures.
class DesktopShareSheet : public ShareSheet {
public:
    /// Tells the player where the copy went, or that none could be made.
    using Report = std::function<void(const std::optional<std::filesystem::path>& copy)>;

    DesktopShareSheet(std::filesystem::path folder, Report report)
        : folder(std::move(folder)), report(std::move(report)) {}

    void Open(const ShareRequest& request) override;

private:
    std::filesystem::path UnusedPath(const std::filesystem::path& original) const;

    std::filesystem::path folder;
    Report report;
};

}  // namespace kerfu
