#include "core/brasken_global.h"

#include "core/game_manager.h"
#include "core/quality/quality_manager.h"
#include "core/remote/cloud_settings.h"
#include "core/save/game_data.h"
#include "engine/scene/fields.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "replay/brasken_replay_manager.h"
#include "ui/input/gamepad.h"
#include "ui/messages/marlok_messages.h"
#include "ui/translation/translation.h"

namespace kerfu {

KERFU_COMPONENT(BraskenGlobal);

void BraskenGlobal::Create() {
    if (!instance) SceneObject::Create("Global")->Add<BraskenGlobal>();
}

void BraskenGlobal::OnCreate() {
    Global::OnCreate();
    // PLACEHOLDER: the game-analytics SDK and the crash reporter start here.
    QualityManager::Create();
    Gamepad::Create();
    // PLACEHOLDER: the ad debug text, pacing defaults, AdConfiguration::Setup and ad identifiers.
    BraskenReplayManager::Create();
    // PLACEHOLDER: attribution and the games service.
    CloudSettings::Setup();
    CodedNotifications();
    GameData::StartSession();
}

void BraskenGlobal::GoToStore() {
    const std::string page = Settings::GetString("app.storePage");
    if (page.empty()) return;
    const char* separator = page.find('?') == std::string::npos ? "?" : "&";
    Device::Get().OpenAddress(page + separator + "id=" + Settings::GetString("app.packageId"));
}

void BraskenGlobal::CodedNotifications() {
    // PLACEHOLDER: the cross-promotion subscription and the version check.
}

void BraskenGlobal::RefreshXPromo() {
    // PLACEHOLDER
}

}  // namespace kerfu
