#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Passes log lines and keys to the crash reporter once that is ready, and drops them before.
class MarlokCrashlytics : public Component {
public:
    /// Adds it to the app-wide object.
    static void Create();
    /// Gives the reporter a frame to get ready.
    static Routine InitSystem();

    static void Log(const std::string& message);
    static void SetCustomKey(const std::string& key, const std::string& value);

    /// For trying the reporter out: call it once a frame.
    void ThrowExceptionEvery60Updates();

    static inline Handle<MarlokCrashlytics> instance;
    static inline bool bInited = false;

private:
    void OnStart() override;

    int updatesBeforeException = 0;
};

}  // namespace kerfu
