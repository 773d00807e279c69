// The download cache's description of an entry, plain and encrypted as the caches keep them. A
// description that is read is written back and read again, and must come back the same.

#include "core/save/persist.h"
#include "fuzz_game.h"
#include "online/cache/cache_file_info.h"

using namespace kerfu;

namespace {

bool operator==(const CacheFileInfo& a, const CacheFileInfo& b) {
    return a.uri == b.uri && a.responseUri == b.responseUri && a.contentType == b.contentType &&
           a.bExpires == b.bExpires && a.etag == b.etag && a.partialStart == b.partialStart &&
           a.partialEnd == b.partialEnd && a.length == b.length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame::Start();
    if (size == 0) return 0;
    const bool encrypted = data[0] % 2 == 1;
    const std::string folder = FuzzGame::Folder().string() + "/";
    CacheFileInfo info{.filename = "entry"};
    if (!Persist::WriteAllBytes(info.MetaPath(folder), AsView(data, size).subspan(1), encrypted)) {
        std::abort();
    }
    info.LoadMeta(folder, encrypted);
    info.HasExpired();
    int end = 0;
    info.TryConvertRange(info.partialStart, end);
    info.CanSatisfyRange(0, info.length);

    if (!info.SaveMeta(folder, encrypted)) std::abort();
    CacheFileInfo again{.filename = "entry"};
    again.LoadMeta(folder, encrypted);
    if (!(again == info)) std::abort();
    return 0;
}
