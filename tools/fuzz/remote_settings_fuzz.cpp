// A remote-settings document, fetched as the desktop's service fetches one from the data folder.
// Values that are read are asked for as every getter asks: the game's own keys, and the
// document's.

#include <nlohmann/json.hpp>

#include "core/remote/cloud_settings.h"
#include "core/remote/cloud_values.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/storage.h"
#include "fuzz_game.h"
#include "platform/desktop/desktop_remote_settings.h"
#include "platform/settings.h"

using namespace kerfu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzGame::Start();
    Settings::Override(R"({"remoteSettings": {"source": "remote.json"}})");
    RemoteSettings::Install<DesktopRemoteSettings>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!WriteFile(Storage::dataFolder / "remote.json", AsView(data, size))) std::abort();
    RemoteSettings::Get().Fetch(TimeSpan::zero());
    RemoteSettings::Get().Activate();
    CloudValues::LevelAxiom();
    CloudValues::SpinCost();
    CloudValues::GetCostumePartCost(1);
    CloudValues::GliderCostMultiplier();
    CloudValues::EggTierHatchTime(0);
    CloudValues::GetPowerupSpawnWeight(PickupType::Coin);
    if (const auto document = ParseJson(AsString(data, size)); document && document->is_object()) {
        for (const auto& [key, value] : document->items()) {
            static_cast<void>(value);
            CloudSettings::GetInt(key, 0);
            CloudSettings::GetFloat(key, 0);
            CloudSettings::GetString(key, "");
            CloudSettings::GetBoolean(key, false);
        }
    }
    return 0;
}
