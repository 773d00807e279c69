/*
 * Reads and writes the description stored beside a cached download, and answers whether the entry
 * is still fresh and which byte ranges it can serve. LoadMeta and SaveMeta find the file through
 * filename, which must be set first. CanSatisfyRange relies on TryConvertRange to give a request a
 * definite end.
 */
#include "online/cache/cache_file_info.h"

#include <nlohmann/json.hpp>

#include "core/save/persist.h"
#include "engine/base/date_text.h"
#include "engine/base/time.h"
#include "online/http/marlok_http.h"
#include "online/json_members.h"

namespace kerfu {
namespace {

/// False when the member is there and is no integer.
bool ReadInteger(const Json& meta, const char* key, int& field) {
    // A missing member is fine and leaves the field as it was, which is why LoadMeta expects a
    // fresh object.
    const Json* member = FindMember(meta, key);
    if (member && member->is_number_integer()) field = member->get<int>();
    return !member || member->is_number_integer();
}

}  // namespace

std::string CacheFileInfo::MetaPath(const std::string& folder) const {
    return (folder + filename).append(FILE_EXT);
}

void CacheFileInfo::LoadMeta(const std::string& folder, bool encrypted) {
    const auto text = Persist::ReadAllText(MetaPath(folder), encrypted);
    // Text that doesn't parse leaves a null value, which fails the is_object test below.
    const Json meta = ParseJson(text.value_or("")).value_or(Json());
    uri = TextMember(meta, "uri");
    responseUri = TextMember(meta, "responseUri");
    contentType = TextMember(meta, "contentType");
    if (const Json* expires = FindMember(meta, "expires")) {
        bExpires = true;
        MarlokHttp::TryParseDate(TextMember(meta, "expires"), expiry);
        // SaveMeta writes a date text, but an integer is also accepted and read as a file time.
        if (expires->is_number_integer()) expiry = FromFileTime(expires->get<int64_t>());
    }
    etag = TextMember(meta, "etag");
    MarlokHttp::TryParseDate(TextMember(meta, "lastModified"), lastModified);

    const bool readable = meta.is_object() && ReadInteger(meta, "length", length) &&
                          ReadInteger(meta, "partialStart", partialStart) &&
                          ReadInteger(meta, "partialEnd", partialEnd);
    if (readable) return;
    bExpires = true;
    // The minimum date is always past, so HasExpired returns true.
    expiry = DateTime::Min();
}

bool CacheFileInfo::SaveMeta(const std::string& folder, bool encrypted) const {
    Json meta = Json::object();
    if (!uri.empty()) meta["uri"] = uri;
    if (!responseUri.empty()) meta["responseUri"] = responseUri;
    if (!contentType.empty()) meta["contentType"] = contentType;
    if (bExpires) meta["expires"] = MarlokHttp::DateString(expiry);
    if (!etag.empty()) meta["etag"] = etag;
    // Fields at their defaults are left out, since loading restores them anyway.
    if (lastModified > DateTime::Min()) meta["lastModified"] = MarlokHttp::DateString(lastModified);
    if (length != 0) meta["length"] = length;
    if (partialStart != 0) meta["partialStart"] = partialStart;
    if (partialEnd != 0) meta["partialEnd"] = partialEnd;
    return Persist::WriteAllText(MetaPath(folder), ToText(meta), encrypted);
}

bool CacheFileInfo::HasExpired() const {
    return bExpires && Time::UtcNow() >= expiry;
}

bool CacheFileInfo::CanSatisfyRange(int start, int end) const {
    if (partialStart == 0 && partialEnd == 0) return true;
    // With bytes 100 to 199 held of 1000, a request for 150 to 180 fits; 150 with an open end
    // becomes 150 to 999 and doesn't.
    return TryConvertRange(start, end) && start >= partialStart && end <= partialEnd;
}

bool CacheFileInfo::TryConvertRange(int start, int& end) const {
    if (start < 0 || end < 0 || (end == 0 && length <= 0)) return false;
    // For a length of 500, 200 to 0 and 200 to 900 both become 200 to 499, while 600 to 900 fails
    // with end already changed to 499. With an unknown length a definite end stays as it is.
    if (end == 0 || (length > 0 && end >= length)) end = length - 1;
    return end >= start;
}

}  // namespace kerfu
