// settings.json in the data folder, over the packaged settings. The keys that the game unmasks
// must still come out as keys, whatever the overrides say.

#include "core/save/persist.h"
#include "fuzz_game.h"
#include "platform/settings.h"

using namespace kerfu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame::Start();
    Settings::Load();
    Settings::Override(AsString(data, size));
    for (const char* key : {"saveKey", "replayKey"}) {
        if (Settings::GetMaskedKey(key).size() != 32) std::abort();
    }
    Settings::GetString("remoteSettings.source");
    Settings::GetBool("developerTools");
    return 0;
}
