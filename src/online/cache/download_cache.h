#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>

#include "engine/base/bytes.h"
#include "engine/base/handle.h"
#include "online/cache/cache_file_info.h"

namespace kerfu {

class MarlokHttp;
class Texture;
struct Sprite;

/// Keeps downloads in a folder, so that the game runs offline on the last good copies and asks
/// servers only for what changed. An address that begins with "res:" names a packaged resource.
///
/// Callbacks run on the main thread, during the call or on a later frame.
class DownloadCache : public Tracked {
public:
    using CacheFileInfo = kerfu::CacheFileInfo;
    /// The exchange when the server sent a body; else whether to read the stored one.
    using FetchCallback = std::function<void(const MarlokHttp* http, bool useCached)>;
    using TextCallback = std::function<void(std::optional<std::string>)>;
    using BytesCallback = std::function<void(std::optional<Bytes>)>;
    using SpriteCallback = std::function<void(std::shared_ptr<Sprite>)>;

    static constexpr std::string_view DATA_FILE_EXT = ".data";
    static constexpr std::string_view RESOURCE_URI_PROTOCOL = "res:";

    /// Beyond a positive `capacity` the least recently used entries go.
    DownloadCache(const std::string& name, bool useTemporaryCache, int capacity, bool encrypt);

    // The store

    static std::string GetHashFromUri(std::string_view uri);
    size_t FileCount() const { return filesDict.size(); }
    std::vector<std::string> FileNames() const;
    /// By file name, or by address with `getHash`; null when there is none.
    const CacheFileInfo* GetFileInfo(const std::string& name, bool getHash) const;
    std::string GetPath(const std::string& filename) const;
    /// Makes the entry the most recently used one, and makes it first if need be.
    CacheFileInfo& SetFileUsed(const std::string& filename);
    void RemoveFile(std::string filename);
    void Clean();

    // Fetching

    /// Answers from a fresh copy, or else joins or makes a request. When that fails, an expired
    /// copy will do. A range of 0 to 0 is the whole document.
    void FetchToCache(const std::string& filename, const std::string& uri, int rangeStart,
                      int rangeEnd, FetchCallback onCompletion);
    void FetchText(const std::string& uri, TextCallback onCompletion);
    void FetchText(const std::string& filename, const std::string& uri, TextCallback onCompletion);
    void FetchBytes(const std::string& filename, const std::string& uri,
                    BytesCallback onCompletion);
    /// The stored copy however old it is, without the network.
    void FetchCachedText(const std::string& filename, TextCallback onCompletion);
    /// A packaged picture that doesn't exist never calls back.
    void FetchSprite(const std::string& uri, SpriteCallback onCompletion);
    void FetchSprite(const std::string& filename, const std::string& uri,
                     SpriteCallback onCompletion);

    /// Null when the bytes are no PNG or JPEG.
    static std::shared_ptr<Sprite> LoadSprite(ByteView bytes, const std::string& name);
    static bool IsResourceUri(std::string_view uri) {
        return uri.starts_with(RESOURCE_URI_PROTOCOL);
    }

    /// With the body's path, before an entry is removed.
    std::function<void(const std::string& path)> onRemoveFile;
    /// A download that this refuses counts as failed, and so leaves the stored copy alone.
    std::function<bool(const std::string& filename, const MarlokHttp&)> acceptDownload;

private:
    using Entries = std::list<CacheFileInfo>;

    struct PendingRequest {
        std::string uri;
        /// The stored copy covers the range that was asked for.
        bool canSatisfy = false;
        std::vector<FetchCallback> onCompletion;
    };

    void IndexFolder();
    void CompleteFetch(const std::string& filename, const MarlokHttp& http);
    /// Stores the description, and the body if there is one, as far as the headers allow.
    bool TryStoreCacheInfo(const MarlokHttp& http, const std::string& uri,
                           const std::string& filename);
    bool WriteEntry(const CacheFileInfo& entry, const MarlokHttp& http) const;
    /// Drops the entry before passing on a read that failed, so that it is fetched anew.
    template <class Callback>
    Callback DroppingIfUnreadable(const std::string& filename, Callback onRead);

    std::string cachePath;
    int capacity;
    bool encrypted;
    /// The least recently used first.
    Entries filesLru;
    std::map<std::string, Entries::iterator> filesDict;
    std::map<std::string, PendingRequest> pendingFetches;
    std::map<std::string, std::weak_ptr<Texture>> textureCache;
};

}  // namespace kerfu
