/*
 * Copies the shared file under an unused name and reports where it went, or nothing if reading or
 * writing failed.
 */
#include "platform/desktop/desktop_share_sheet.h"

#include <fmt/core.h>

#include "engine/base/files.h"

namespace kerfu {

void DesktopShareSheet::Open(const ShareRequest& request) {
    if (request.filePath.empty()) return;
    const auto bytes = ReadFile(request.filePath);
    const std::filesystem::path copy = UnusedPath(request.filePath);
    report(bytes && ReplaceFile(copy, *bytes) ? std::optional(copy) : std::nullopt);
}

std::filesystem::path DesktopShareSheet::UnusedPath(const std::filesystem::path& original) const {
    // "shot.png" becomes "shot-001.png", or "shot-002.png" if that exists. A path that can't be
    // checked counts as unused, which ends the loop.
    for (int number = 1;; ++number) {
        auto path = folder / fmt::format("{}-{:03}{}", original.stem().string(), number,
                                         original.extension().string());
        if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return path;
    }
}

}  // namespace kerfu
