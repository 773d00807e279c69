/*
 * Keeps downloaded bodies in one folder, each with a separate description, and an index of them in
 * memory. The list holds the entries in order of use, and the map leads from a file name to its
 * place in that list, so both have to change together. Construction rebuilds the index from the
 * folder. After that, TryStoreCacheInfo decides from an answer's headers whether an entry is kept,
 * and Clean drops entries from the front of the list once there are too many.
 */
#include "online/cache/download_cache.h"

#include <algorithm>
#include <climits>

#include "core/save/marlok_io.h"
#include "core/save/persist.h"
#include "engine/base/crypto.h"
#include "engine/base/log.h"
#include "online/cache/cache_headers.h"
#include "online/http/marlok_http.h"

namespace kerfu {
namespace {

// The overload with an error code doesn't throw, so a file that is missing or locked can't
// interrupt the removal of an entry.
void DeleteQuietly(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// Compares with entry.uri, so the caller has to set that first.
void TakeOverHeaders(CacheFileInfo& entry, const HttpResponse& response) {
    if (response.uri != entry.uri) entry.responseUri = response.uri;
    entry.contentType = response.Header("content-type").value_or(entry.contentType);
    // "Not modified" speaks of the body already stored, so its date, range and length stay. Any
    // other status brings a new body, and the date falls back to the minimum, which a later
    // request takes as "unknown".
    if (response.status != HttpResponse::NOT_MODIFIED) {
        entry.lastModified = DateTime::Min();
        entry.partialStart = entry.partialEnd = 0;
        // The length is an int: an answer of 3,000,000,000 bytes is noted as 2,147,483,647 instead
        // of wrapping to a negative number.
        entry.length = static_cast<int>(std::min<int64_t>(response.contentLength, INT_MAX));
    }
    if (const auto date = response.Header("last-modified").value_or(""); !date.empty()) {
        MarlokHttp::TryParseDate(date, entry.lastModified);
    }
    if (const auto tag = response.Header("etag").value_or(""); !tag.empty()) entry.etag = tag;
}

}  // namespace

DownloadCache::DownloadCache(const std::string& name, bool useTemporaryCache, int capacity,
                             bool encrypt)
    : cachePath(
          (useTemporaryCache ? MarlokIO::TemporaryCachePath() : MarlokIO::PersistentDataPath()) +
          "/" + name + "/"),
      capacity(capacity),
      encrypted(encrypt) {
    // The index comes first, so that a folder left over capacity is trimmed at once. No
    // onRemoveFile can be set yet, so these removals go unannounced.
    IndexFolder();
    Clean();
}

void DownloadCache::IndexFolder() {
    if (!MarlokIO::Directory::Exists(cachePath)) return;
    // A multimap, because two files may share an access time and both must be indexed.
    std::multimap<DateTime, std::string> namesByLastUse;
    try {
        for (const std::filesystem::path path : MarlokIO::Directory::GetFiles(cachePath)) {
            if (path.extension() != DATA_FILE_EXT) continue;
            namesByLastUse.emplace(MarlokIO::File::GetLastAccessTimeUtc(path), path.stem());
        }
    } catch (const std::exception& error) {
        Log::Warning("{} could not be read to its end: {}", cachePath, error.what());
    }
    for (const auto& [lastUse, filename] : namesByLastUse) {
        // Going from the oldest to the newest and appending each leaves the least recently used
        // entry in front.
        const auto entry = filesDict[filename] = filesLru.emplace(filesLru.end());
        entry->filename = filename;
        entry->LoadMeta(cachePath, encrypted);
    }
}

std::string DownloadCache::GetHashFromUri(std::string_view uri) {
    return ToHex(Md5(AsBytes(uri)));
}

std::vector<std::string> DownloadCache::FileNames() const {
    std::vector<std::string> names;
    for (const CacheFileInfo& entry : filesLru) names.push_back(entry.filename);
    return names;
}

// The pointer leads into the list and holds until that entry is removed; moving entries about
// doesn't disturb it.
const CacheFileInfo* DownloadCache::GetFileInfo(const std::string& name, bool getHash) const {
    const auto found = filesDict.find(getHash ? GetHashFromUri(name) : name);
    return found == filesDict.end() ? nullptr : &*found->second;
}

std::string DownloadCache::GetPath(const std::string& filename) const {
    return (cachePath + filename).append(DATA_FILE_EXT);
}

CacheFileInfo& DownloadCache::SetFileUsed(const std::string& filename) {
    if (const auto found = filesDict.find(filename); found != filesDict.end()) {
        // Splicing relinks the node without copying it, so the iterator in the map stays good.
        filesLru.splice(filesLru.end(), filesLru, found->second);
    } else {
        filesDict[filename] = filesLru.emplace(filesLru.end());
        filesLru.back().filename = filename;
        // The new entry is at the back and survives this: with a capacity of 2 and entries a and
        // b, adding c removes a, and c is returned.
        Clean();
    }
    return filesLru.back();
}

// Takes the name by value because Clean passes a string that lives in the very entry being erased.
// The entry leaves the map before onRemoveFile runs, so the callback no longer finds it there,
// while the body is still on disk.
void DownloadCache::RemoveFile(std::string filename) {
    const auto indexed = filesDict.extract(filename);
    if (!indexed) return;
    if (onRemoveFile) onRemoveFile(GetPath(filename));
    DeleteQuietly(GetPath(filename));
    DeleteQuietly(indexed.mapped()->MetaPath(cachePath));
    filesLru.erase(indexed.mapped());
}

// A capacity of zero or less sets no limit.
void DownloadCache::Clean() {
    while (capacity > 0 && std::ssize(filesLru) > capacity) RemoveFile(filesLru.front().filename);
}

// The exchange must have a response. False means that nothing new was stored.
bool DownloadCache::TryStoreCacheInfo(const MarlokHttp& http, const std::string& uri,
                                      const std::string& filename) {
    const HttpResponse& response = *http.response;
    const auto freshness = ReadFreshness(response);
    if (!freshness) {
        // "Not modified" vouches for the stored body, which the callers are about to read.
        if (response.status != HttpResponse::NOT_MODIFIED) RemoveFile(filename);
        return false;
    }
    std::optional<ContentRange> range;
    if (response.status == HttpResponse::PARTIAL_CONTENT) {
        range = ParseContentRange(response.Header("content-range").value_or(""));
        // Without a readable range there is no telling which part the body is. Leaving before
        // SetFileUsed keeps an earlier entry as it was.
        if (!range) return false;
    }

    CacheFileInfo& entry = SetFileUsed(filename);
    entry.uri = uri;
    entry.expiry = freshness->expiry;
    entry.bExpires = freshness->expires;
    TakeOverHeaders(entry, response);
    if (range) {
        entry.partialStart = range->start;
        entry.partialEnd = range->end;
        // This replaces the Content-Length, which counts just the part: for "bytes 0-99/1000" that
        // would be 100, but the document's length is 1000.
        entry.length = range->length;
    }
    if (WriteEntry(entry, http)) return true;
    // The index must not go on listing an entry whose files were written only in part.
    RemoveFile(filename);
    return false;
}

// An exchange without a body, such as "not modified", rewrites the description alone.
bool DownloadCache::WriteEntry(const CacheFileInfo& entry, const MarlokHttp& http) const {
    if (http.bytes || http.text) {
        // A crash in between then leaves an expired body, never one under another's description.
        DeleteQuietly(entry.MetaPath(cachePath));
        const ByteView body = http.bytes ? ByteView(*http.bytes) : AsBytes(*http.text);
        if (!Persist::WriteAllBytes(GetPath(entry.filename), body, encrypted)) return false;
    }
    return entry.SaveMeta(cachePath, encrypted);
}

}  // namespace kerfu
