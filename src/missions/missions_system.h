#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace kerfu {

class DownloadCache;
class StatsCollection;

/// Turns the statistics that a host game reports into completed achievements, rank promotions and
/// reward grants, as one configuration document says, and keeps the player's progress in a file.
///
/// A component for a persistent object: it starts when created and works in its per-frame step.
/// Its state is static and lasts for the process; one instance is expected. A game-specific
/// subclass feeds progressive values, grants rewards and reacts to rounds through the hooks.
class MissionsSystem : public Component {
public:
    static void Declare(Fields<MissionsSystem>& type);

    // The configuration (missions_config.h).
    enum class Recurs { Never, OnCompletion, Once, Daily, Weekly, Monthly, Manually };
    enum class Comparison { Equal, NotEqual, Greater, GreaterEqual, Less, LessEqual };
    struct Config;
    struct Rank;
    struct Reward;
    struct RewardSet;
    struct AchievementSet;
    struct Achievement;
    struct Condition;
    struct AchReward;

    // The player's progress (missions_user.h).
    struct User;
    struct UserStat;
    struct UserAchSet;
    struct UserAch;

    enum class StatOp { Set, Add };
    struct StatMod {
        std::string name_;
        StatOp op_ = StatOp::Add;
        int64_t amount_ = 0;
    };

    /// A completion or a promotion for a listener to show. `onComplete` grants the rewards.
    struct CompletionStubContainer {
        CompletionStubContainer(std::string id, std::string title, std::string desc,
                                std::string image, std::function<void()> onComplete)
            : id(std::move(id)),
              title(std::move(title)),
              desc(std::move(desc)),
              image(std::move(image)),
              onComplete(std::move(onComplete)) {}

        std::string id;
        std::string title;
        std::string desc;
        std::string image;
        std::function<void()> onComplete;
    };
    using StubEvent = Event<const CompletionStubContainer&>;

    static constexpr const char* MissionsFilename = "missions.json";
    static constexpr const char* UserFileName = "user-missions";

    // Configuration and remote copy

    /// The packaged text, or the one at the same path without its extension; none when neither
    /// exists.
    static std::optional<std::string> LoadResourceJson(const std::string& filename);
    static void DownloadMissionsConfig();
    static void PushNextConfig(std::shared_ptr<Config> config);
    static bool patchExpired();
    static const Config& ActiveConfig();
    static const std::vector<std::string>& ShippedStats() { return shippedStats; }
    /// Raised after a newer copy has been swapped in.
    static inline Event<> onChangedMissionsConfig;

    // Progress file

    /// Asks for a write at the end of the frame.
    static void Save();
    /// Writes now.
    static void Save_();
    /// Null before the component has started.
    static User* CurrentUser();

    // Statistics and rounds

    static StatsCollection& Stats();
    static bool Available() { return true; }
    static bool Allowed();
    static bool roundActive();
    static void AddStatMod(const std::string& stat, StatOp op, int64_t amount);
    static void IncrementStat(const std::string& name, int value);
    static void SetStat(const std::string& name, int64_t value);
    static bool UpdateProgressiveStat(const std::string& stat, int value);
    static void ClearProgressiveStats();
    static void StartRound();
    static void EndRound();
    static void CancelRound();

    // Evaluation

    static void ApplyStatMods();
    static void Process();
    static void RefreshDate();
    static void MissionComplete(const CompletionStubContainer& stub);
    static void RankUp(const CompletionStubContainer& stub);
    static void DoPendingMissionCompletes();
    static void DoPendingRankUps();
    static CompletionStubContainer CreateMissionCompletion(const Achievement& ach);
    static CompletionStubContainer CreateRankCompletion(const Rank& rank);
    static std::string GetText(const std::string& text);
    static std::string GetText(const std::string& text, int qty);

    /// Runs `action` on the main thread, one a frame. Safe from any thread; false when 32 wait.
    static bool PostToMainThread(std::function<void()> action);

    static inline StubEvent onMissionComplete;
    static inline StubEvent onMissionCompleteNotification;
    static inline StubEvent onMissionCompleteToastie;
    static inline StubEvent onRankUpNotification;
    /// At the end of every evaluation pass.
    static inline Event<> onProcess;

    // Assigned missions and reward sets (missions_assigned.cpp)

    static void RefreshActiveMissions(bool shouldAssignNewMissions);
    static int GetAssignedMissionsRemaining();
    static bool AreAssignedMissionsCompleted();
    static bool HasHadMissionsAssignedBefore();
    static TimeSpan GetTimeSinceAssignedMissionsLast();
    static TimeSpan GetTimeTillAssignedMissionsRefresh();
    static void CancelMission(const std::string& name);
    static void CancelAllMissions();
    static void SetOfferedReward(const std::string& id);
    static bool RewardOffered();
    static bool RewardOwed();
    using PerReward = std::function<void(const std::string& rewardId, int qty)>;
    static void GetOfferedRewards(const PerReward& perReward);
    static void GetOwedRewards(const PerReward& perReward);
    static void MoveOfferedRewardToOwedReward();
    /// Grants the owed set and writes the progress file, so a restart can't grant it twice.
    static bool AwardOwedReward();

    static inline Event<> onMissionsRefreshed;
    static inline Event<> onRewardOffered;
    static inline Event<> onRewardOwed;
    static inline Event<> onRewardOwedAwarded;

    // List builders for screens (missions_lists.cpp)

    using RankStubDelegate =
        std::function<void(int index, const std::string& name, const std::string& description,
                           float progress, int64_t value, int64_t valueToNext)>;
    using OtherRankStubDelegate =
        std::function<void(int rank, const std::string& name, const std::string& description,
                           int64_t value, const std::string& reward, int64_t rewardQty)>;
    using AchievementStubsDelegate =
        std::function<void(const std::string& id, const std::string& name, const std::string& desc,
                           float ratio, const std::vector<std::string>& rewards,
                           const std::vector<int>& qtys, const std::string& image)>;
    using ListSizeDelegate = std::function<void(int count)>;

    static void CreateRankStub(const RankStubDelegate& onCreateStub);
    static void CreateOtherRankStubs(const ListSizeDelegate& onCreateList,
                                     const OtherRankStubDelegate& onCreateStub);
    static void CreateAchievementStubs(const ListSizeDelegate& onCreateList,
                                       const AchievementStubsDelegate& onCreateStub);

    static inline Handle<MissionsSystem> instance;
    /// Set by a grant implementation that wants `GrantDigitalProductFinalize` after the frame.
    static inline bool needsGrantDigitalProductItemFinalize = false;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    // Hooks for a game-specific subclass; the base versions do nothing.
    virtual bool _Allowed() { return true; }
    /// At the end of a round; its answer is not used.
    virtual bool ApplySessionStats() { return false; }
    /// Every reward of the engine is granted through this.
    virtual void GrantDigitalProduct(const std::string& /*product*/, int /*quantity*/) {}
    virtual void GrantDigitalProductFinalize() {}
    virtual void LinkAnalytics() {}
    /// Polled every 2.5 s of game time during a round; true when it reported a change.
    virtual bool ApplyProgressiveStats() { return false; }
    virtual void _StartRound() {}
    virtual void _EndRound() {}

private:
    friend struct MissionsState;

    static void Grant(const std::string& product, int quantity);
    static void LoadConfig();
    static void SwapInNextConfig();
    static void LoadUser();

    /// Game-clock seconds of the last progressive poll.
    float lastProgressiveStatUpdate = 0;

    static inline std::vector<std::string> shippedStats;
};

}  // namespace kerfu
