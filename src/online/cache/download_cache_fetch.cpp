/*
 * Answers requests from the stored copy while it is fresh, and otherwise through one request per
 * file name that later callers join. FetchToCache makes that choice and CompleteFetch stores the
 * answer before telling those who wait. Text and bytes are fetched on top of these two, and
 * sprites on top of bytes, with decoded textures shared for as long as something uses them.
 * Addresses of packaged resources bypass the store and are answered on the next frame.
 */
#include <fmt/core.h>

#include "core/global.h"
#include "core/save/persist.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/canvas/sprite.h"
#include "engine/render/texture.h"
#include "online/cache/download_cache.h"
#include "online/http/marlok_http.h"

namespace kerfu {
namespace {

// The address must begin with the prefix: "res:ui/help" becomes "ui/help".
std::string ResourcePath(const std::string& uri) {
    return uri.substr(DownloadCache::RESOURCE_URI_PROTOCOL.size());
}

void LoadTextFromResources(const std::string& uri, DownloadCache::TextCallback onCompletion) {
    Global::After(NextFrame(), [path = ResourcePath(uri), onCompletion] {
        std::optional<std::string> text;
        // For "res:help" this tries "help", "help.json" and "help.txt" in that order. The first
        // that yields text wins, and the callback gets nothing if none does.
        for (const char* extension : {"", ".json", ".txt"}) {
            if (!text) text = Resources::ReadText(path + extension);
        }
        onCompletion(text);
    });
}

void LoadSpriteFromResources(const std::string& uri, DownloadCache::SpriteCallback onCompletion) {
    Global::After(NextFrame(), [path = ResourcePath(uri), onCompletion] {
        std::shared_ptr<Sprite> sprite;
        try {
            sprite = Resources::Load<Sprite>(path);
            // A null result ends here without a callback, whereas a ResourceError is logged and
            // the callback gets null.
            if (!sprite) return;
        } catch (const ResourceError& error) {
            // The address may come from a download, so this is no fault of the game's.
            Log::Warning("{}", error.what());
        }
        onCompletion(sprite);
    });
}

void AskOnlyForChanges(HttpRequest& request, const CacheFileInfo& stored) {
    // The minimum date means that the server never gave a usable one.
    if (stored.lastModified > DateTime::Min()) {
        request.headers["If-Modified-Since"] = MarlokHttp::DateString(stored.lastModified);
    }
    if (!stored.etag.empty()) request.headers["If-None-Match"] = stored.etag;
}

}  // namespace

// Calls back during the call when a fresh copy covers the range, else when the request completes.
void DownloadCache::FetchToCache(const std::string& filename, const std::string& uri,
                                 int rangeStart, int rangeEnd, FetchCallback onCompletion) {
    const CacheFileInfo* stored = GetFileInfo(filename, false);
    const bool canSatisfy = stored && stored->CanSatisfyRange(rangeStart, rangeEnd);
    if (canSatisfy && !stored->HasExpired()) {
        // A hit counts as a use, which keeps the entry away from the end where Clean removes.
        SetFileUsed(filename);
        return onCompletion(nullptr, true);
    }
    // If a request for this file name is under way, try_emplace leaves it untouched, and the
    // caller merely adds a callback to it.
    const auto [pending, isNew] =
        pendingFetches.try_emplace(filename, PendingRequest{uri, canSatisfy, {}});
    pending->second.onCompletion.push_back(std::move(onCompletion));
    if (!isNew) return;

    HttpRequest request{uri};
    // Only with a usable copy: "not modified" brings no body, so without one the callers would be
    // left with nothing.
    if (canSatisfy) AskOnlyForChanges(request, *stored);
    if (rangeStart != 0 || rangeEnd != 0) {
        // An end of 0 leaves the range open: 0 and 99 give "bytes=0-99", 100 and 0 give
        // "bytes=100-".
        request.headers["Range"] =
            fmt::format("bytes={}-{}", rangeStart, rangeEnd != 0 ? std::to_string(rangeEnd) : "");
    }
    MarlokHttp::Request(std::move(request))->onResponse =
        Guarded(this, [this, filename](const MarlokHttp& http) { CompleteFetch(filename, http); });
}

void DownloadCache::CompleteFetch(const std::string& filename, const MarlokHttp& http) {
    // Taken out before any callback runs, so that a callback asking for the same file starts a new
    // request instead of growing the list being walked.
    const PendingRequest pending = std::move(pendingFetches.extract(filename).mapped());
    const bool hasBody =
        (http.bytes || http.text) && (!acceptDownload || acceptDownload(filename, http));
    const bool isUnchanged = http.response && http.response->status == HttpResponse::NOT_MODIFIED;
    // "Not modified" is of use only while the entry exists; otherwise storing it would create an
    // entry that has no body. The result is ignored, since callers get a received body from the
    // exchange even if it couldn't be stored.
    if (hasBody || (isUnchanged && filesDict.contains(filename))) {
        TryStoreCacheInfo(http, pending.uri, filename);
    }
    // A body goes to each caller as the exchange. Without one, whether the request failed, was
    // refused or found nothing changed, the callers are sent to the stored copy if it covers the
    // range, and otherwise get null and false.
    for (const FetchCallback& callback : pending.onCompletion) {
        // Another download may have pushed the entry out meanwhile.
        const bool useCached = !hasBody && pending.canSatisfy && filesDict.contains(filename);
        callback(hasBody ? &http : nullptr, useCached);
    }
}

template <class Callback>
Callback DownloadCache::DroppingIfUnreadable(const std::string& filename, Callback onRead) {
    return Guarded(this, [=, this](auto content) {
        // Removed before the result is passed on, so that an onRead which fetches again doesn't
        // meet the same unreadable copy.
        if (!content) RemoveFile(filename);
        onRead(std::move(content));
    });
}

void DownloadCache::FetchText(const std::string& uri, TextCallback onCompletion) {
    if (IsResourceUri(uri)) return LoadTextFromResources(uri, std::move(onCompletion));
    FetchText(GetHashFromUri(uri), uri, std::move(onCompletion));
}

void DownloadCache::FetchText(const std::string& filename, const std::string& uri,
                              TextCallback onCompletion) {
    FetchToCache(filename, uri, 0, 0, [=, this](const MarlokHttp* http, bool useCached) {
        if (useCached) return FetchCachedText(filename, onCompletion);
        // Neither a stored copy nor an exchange means failure, which the caller sees as an empty
        // optional.
        onCompletion(http ? http->text : std::nullopt);
    });
}

void DownloadCache::FetchCachedText(const std::string& filename, TextCallback onCompletion) {
    const CacheFileInfo* stored = GetFileInfo(filename, false);
    // A range of 0 to 0 asks for the whole document, so a partial copy doesn't count. Expiry is
    // deliberately not looked at.
    if (!stored || !stored->CanSatisfyRange(0, 0)) return onCompletion(std::nullopt);
    Persist::ReadAllTextAsync(GetPath(filename),
                              DroppingIfUnreadable(filename, std::move(onCompletion)), encrypted);
}

void DownloadCache::FetchBytes(const std::string& filename, const std::string& uri,
                               BytesCallback onCompletion) {
    FetchToCache(filename, uri, 0, 0, [=, this](const MarlokHttp* http, bool useCached) {
        if (!useCached) return onCompletion(http ? http->bytes : std::nullopt);
        Persist::ReadAllBytesAsync(GetPath(filename), DroppingIfUnreadable(filename, onCompletion),
                                   encrypted);
    });
}

void DownloadCache::FetchSprite(const std::string& uri, SpriteCallback onCompletion) {
    if (IsResourceUri(uri)) return LoadSpriteFromResources(uri, std::move(onCompletion));
    FetchSprite(GetHashFromUri(uri), uri, std::move(onCompletion));
}

void DownloadCache::FetchSprite(const std::string& filename, const std::string& uri,
                                SpriteCallback onCompletion) {
    // The cache holds textures weakly, so they die with their last user. Sweeping out the dead
    // ones first means that an address still found on the next line has a live texture.
    std::erase_if(textureCache, [](const auto& entry) { return entry.second.expired(); });
    if (textureCache.contains(uri)) return onCompletion(Sprite::Of(textureCache[uri].lock()));
    FetchBytes(filename, uri, [=, this](const std::optional<Bytes>& bytes) {
        // A caller that joined the same request may have decoded it already.
        auto sprite = Sprite::Of(textureCache[uri].lock());
        if (!sprite && bytes) sprite = LoadSprite(*bytes, filename);
        // Keeps only a weak reference; the sprite handed to the callback is what keeps the texture
        // alive.
        if (sprite) textureCache[uri] = sprite->texture;
        onCompletion(std::move(sprite));
    });
}

std::shared_ptr<Sprite> DownloadCache::LoadSprite(ByteView bytes, const std::string& name) {
    auto texture = Texture::Decode(bytes);
    // Bytes that can't be decoded give no texture to name, and the result is null.
    if (texture) texture->name = name;
    return Sprite::Of(std::move(texture));
}

}  // namespace kerfu
