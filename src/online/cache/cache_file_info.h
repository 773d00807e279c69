#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"

namespace kerfu {

/// The description of one entry of a download cache, and its JSON file. A text that isn't known is
/// empty, and such a date is the minimum date.
struct CacheFileInfo {
    static constexpr std::string_view FILE_EXT = ".info";

    /// `folder` ends in "/". An entry whose description can't be read counts as expired.
    void LoadMeta(const std::string& folder, bool encrypted);
    [[nodiscard]] bool SaveMeta(const std::string& folder, bool encrypted) const;
    std::string MetaPath(const std::string& folder) const;

    bool HasExpired() const;
    /// Ranges include their `end`; an `end` of 0 means the end of the resource.
    bool CanSatisfyRange(int start, int end) const;
    /// Closes an open range and cuts it to the resource; false when nothing is left.
    bool TryConvertRange(int start, int& end) const;

    std::string filename;
    std::string uri;
    /// Where a redirect ended.
    std::string responseUri;
    std::string contentType;
    DateTime expiry;
    bool bExpires = false;
    std::string etag;
    DateTime lastModified;
    /// The bytes held; both 0 for the whole resource.
    int partialStart = 0;
    int partialEnd = 0;
    /// Of the whole resource; 0 when unknown, and -1 when the answer announced none.
    int length = 0;
};

}  // namespace kerfu
