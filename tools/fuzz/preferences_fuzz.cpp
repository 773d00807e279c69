// preferences.json, as a player may leave it. What is read is changed, saved and read again, and
// must come back as it was left.

#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/base/storage.h"
#include "fuzz_game.h"

using namespace kerfu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame::Start();
    if (!WriteFile(Storage::dataFolder / "preferences.json", AsView(data, size))) std::abort();
    Preferences::Reload();
    const int sessions = Preferences::GetInt("sessions", -1);
    const std::string quality = Preferences::GetString("QUALITY");
    Preferences::SetInt("sessions", sessions + 1);
    Preferences::SetString("fuzzed", quality);
    Preferences::Save();
    Preferences::Reload();
    if (Preferences::GetInt("sessions") != sessions + 1 ||
        Preferences::GetString("fuzzed", "-") != quality) {
        std::abort();
    }
    return 0;
}
