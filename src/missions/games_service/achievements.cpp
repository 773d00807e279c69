/*
 * Keeps the progress of achievements in memory and passes growth on to the games service. The
 * setters by key find the configured id and end in the setter by id, which marks a grown value as
 * dirty. `ReportAll` sends the marked values, and `NoReport` takes the marks off.
 */
#include "missions/games_service/achievements.h"

#include "engine/math/scalar.h"
#include "platform/games/games_service.h"

namespace kerfu {
namespace {

constexpr double PERCENT = 100;

struct State {
    float progress = 0;
    bool dirty = false;
};

const GameCenter_GPGSConfig::Section& Configured() {
    return GameCenter_GPGSConfig::instance().achievements;
}

std::vector<State>& States() {
    // Sized once from the configuration; an achievement's id is its index here.
    static std::vector<State> states(Configured().size());
    return states;
}

}  // namespace

void Achievements::Clear() {
    std::ranges::fill(States(), State());
}

bool Achievements::IdIsValid(const std::string& key) {
    return Configured().Find(key) != nullptr;
}

void Achievements::SetProgress(int id, float progress) {
    if (id < 0 || id >= std::ssize(States())) return;
    // The comparison reads the old value before it is replaced: 0.5 over 0.25 is marked, 0.25 over
    // 0.5 is not.
    States()[id] = {progress, States()[id].progress < progress};
}

void Achievements::SetProgress(const std::string& key, bool complete) {
    SetProgress(key, complete ? 1.0f : 0.0f);
}

void Achievements::SetProgress(const std::string& key, float progress) {
    if (const auto* achievement = Configured().Find(key)) SetProgress(achievement->id, progress);
}

void Achievements::SetProgress(const std::string& key, int progress, int target) {
    // Avoids dividing by zero: such a target counts as complete once progress reaches it.
    // Otherwise 3 of 4 gives 0.75.
    if (target <= 0) return SetProgress(key, progress >= target);
    SetProgress(key, Clamp01(static_cast<float>(progress) / static_cast<float>(target)));
}

void Achievements::NoReport() {
    for (State& state : States()) state.dirty = false;
}

void Achievements::ReportAll() {
    for (const auto& achievement : Configured()) {
        const State& state = States()[achievement.id];
        // Sending leaves the marks up. Achievements without a service id are skipped; a progress
        // of 0.75 goes out as 75.
        if (state.dirty && !achievement.gpgsID.empty()) {
            GamesService::Get().ReportProgress(achievement.gpgsID, state.progress * PERCENT);
        }
    }
}

void Achievements::Refresh() {
    GamesService::Get().LoadAchievements([](const std::vector<GamesService::Achievement>& held) {
        Clear();
        for (const auto& [id, percent] : held) {
            if (const auto* achievement = GetAchievementFromGPGSID(id)) {
                SetProgress(achievement->id, static_cast<float>(percent / PERCENT));
            }
        }
        // Must come last, as setting the loaded values over the cleared ones has marked them as
        // growth.
        NoReport();
    });
}

const GameCenter_GPGSConfig::Achievement* Achievements::GetAchievementFromGPGSID(
    const std::string& idStr) {
    for (const auto& achievement : Configured()) {
        if (achievement.gpgsID == idStr) return &achievement;
    }
    return nullptr;
}

}  // namespace kerfu
