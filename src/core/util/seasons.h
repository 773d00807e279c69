/*
 * Holds the state of seasonal events: a time span, callbacks and progress flags for each, in lists
 * that the whole program shares.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace kerfu {

/// The records of seasonal events. The game runs none.
struct SeasonsBase {
    struct Season {
        DateTime startTime;
        DateTime endTime;
        std::string name;
        // The callbacks start out empty, and calling an empty std::function throws, so test each
        // before use.
        std::function<void()> startSeason;
        std::function<void()> endSeason;
        std::function<void()> onSetup;
        std::function<void()> onTeardown;
        bool activating = false;
        bool deactivating = false;
        bool active = false;
        bool hasPresents = false;
        std::string identifier;
    };

    static inline std::vector<Season> seasons;
    // The lists hold seasons by value: a flag changed in one list does not reach a copy in
    // another.
    static inline std::vector<Season> seasonsToActivate;
    static inline std::vector<Season> seasonsToDeactivate;
    static inline bool needsSave = false;
};

/// The data asset behind a season.
struct SeasonsObjectBase {
    void BuildSeason() { season.reset(); }

    std::optional<SeasonsBase::Season> season;
};

}  // namespace kerfu
