#pragma once

#include "core/global.h"

namespace kerfu {

/// The game's app-wide component. Creating it starts the services, in their fixed order.
class BraskenGlobal : public Global {
public:
    /// Does nothing when it exists, so that every scene can ask for it.
    static void Create();

    /// Empty when the settings name no store.
    static std::string StorePageOf(const std::string& packageId);
    /// Opens the game's page in the store, if the settings name one.
    static void GoToStore();

    /// Posts the notifications that come from code: the promoted game, and the version check.
    static void CodedNotifications();
    static void RefreshXPromo();

    std::vector<std::string> GetAdditionalTranslationFiles() const override {
        return {"Online", "Shared"};
    }

    /// Seconds between asking for a run and its intro: the last, the longest and the shortest.
    static inline double betweenLast = 0;
    static inline double betweenLong = 0;
    static inline double betweenShort = 1'000'000;

private:
    void OnCreate() override;
};

}  // namespace kerfu
