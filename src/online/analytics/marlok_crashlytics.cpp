/*
 * Guards the crash reporter with a static flag. Create adds the component, its OnStart launches
 * InitSystem, and a frame later the flag lets Log and SetCustomKey through.
 */
#include "online/analytics/marlok_crashlytics.h"

#include "core/global.h"
#include "engine/scene/fields.h"
#include "platform/analytics/analytics_services.h"

namespace kerfu {

KERFU_COMPONENT(MarlokCrashlytics);

void MarlokCrashlytics::Create() {
    instance = Global::instance->Object()->Add<MarlokCrashlytics>();
}

Routine MarlokCrashlytics::InitSystem() {
    co_await NextFrame();
    bInited = true;
}

void MarlokCrashlytics::OnStart() {
    // The flag is static, so a component added after the first is ready starts no second routine.
    if (!bInited) StartRoutine(InitSystem());
}

void MarlokCrashlytics::Log(const std::string& message) {
    if (bInited) CrashReporter::Get().Log(message);
}

// A key set too early is not kept for later; the caller has to set it again.
void MarlokCrashlytics::SetCustomKey(const std::string& key, const std::string& value) {
    if (bInited) CrashReporter::Get().SetCustomKey(key, value);
}

void MarlokCrashlytics::ThrowExceptionEvery60Updates() {
    if (updatesBeforeException-- > 0) return;
    updatesBeforeException = 60;
    throw std::runtime_error("test exception please ignore");
}

}  // namespace kerfu
