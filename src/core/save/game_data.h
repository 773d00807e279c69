#pragma once

#include <string>
#include <utility>

#include "core/data/costume_location.h"
#include "core/data/skill_type.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"

namespace kerfu {

class BinaryReader;
class BinaryWriter;
struct SaveRecord;

/// The player's saved progress, and the counters of the current run. Nothing here saves unless it
/// says so.
class GameData {
public:
    enum class GameFlag : uint32_t {
        None = 0,
        WatchedCutscene = 1,
        VisitedCave = 4,
        HasOpenedEgg = 8,
        ViewedHowToPlay = 16,
        WatchedAnyReplay = 32,
    };

    /// What the player must hear of a load.
    enum class LoadNotice {
        None,
        /// A save of a newer version was kept aside, out of the files that saving replaces.
        NewerVersion,
        /// A save written under the built-in key, which a settings.json replaced, was kept aside.
        OtherKey,
        /// There were files, but none was a good copy.
        Lost,
    };

    /// False, with a new record, when no file could be read. Files that can't be read but must
    /// not be lost are first moved beside the others.
    static bool Load();
    /// What the loads since the last call found that the player must hear, with the name of the
    /// file kept aside; then nothing until a load finds more.
    static std::pair<LoadNotice, std::string> TakeLoadNotice();
    static bool IsLoaded();
    static bool IsNewSaveGame() { return newSaveGame; }
    /// Takes a snapshot and writes it in the background; true when the write was queued.
    static bool Save();
    static std::string GetSaveGamePath();
    static void SaveData(BinaryWriter& output);
    /// Replaces the record and the eggs if the whole of `input` is good, and otherwise nothing.
    static bool LoadData(BinaryReader& input);

    /// The loaded record. Using it before `Load` is an error.
    static SaveRecord& Current();
    static DateTime GetCreationDate();

    static bool GetFlag(GameFlag flag);
    static void SetFlag(GameFlag flag, bool state = true);
    static void ClearFlag(GameFlag flag) { SetFlag(flag, false); }

    /// The balance: all that was earned, this run included, less all that was spent.
    static int GetTotalCoinCount();
    static void AddCollectedCoin();
    static void AddCoinsByAd(int count);
    static void AddPresentCoins(int count);
    static void SpendCoinsOnPrize(int count);
    static void SpendCoinsOnProduct(int count);

    /// Folds the run's distance and coins into the record.
    static void ApplySessionStats();
    /// The coins alone, for a run that is left before it ends.
    static void BankCollectedCoins();
    static void ResetSessionStats();
    static float GetTravelledDistanceMax();

    static void SetCostumePartUnlocked(int costume, CostumeLocation location);
    static bool GetCostumePartUnlocked(int costume, CostumeLocation location);
    static bool GetCostumePartAvailable(int costume, CostumeLocation location);
    /// All three parts are owned.
    static bool GetCostumeAvailable(int costume);
    /// There is one doll, so `driver` is always 0.
    static void SetCostumeForPart(int driver, int costume, CostumeLocation location);
    /// A selection that isn't owned falls back to costume 0.
    static int GetCostumeForPart(int driver, CostumeLocation location);

    static void SetGlider(int index);
    static int GetGlider();
    static void SetGliderUnlocked(int index);
    static bool GetGliderUnlocked(int index);

    static int GetSkillLevel(SkillType skill);
    /// Saves.
    static void AddSkillLevel(SkillType skill);

    static void SetEggsHatched();
    static int GetEggsHatched();
    static TimeSpan TimeToNextPresent();
    static bool TimedPresentReady() { return TimeToNextPresent() <= TimeSpan::zero(); }

    /// Reports the achievements that the record decides.
    static void ApplyAchievements();
    /// Counts one more session in the preferences; the first is number 0.
    static void StartSession();

    static inline bool newSaveGame = false;
    static inline Event<> gameLoaded;

    // The current run.
    static inline float travelledDistance = 0;
    static inline int coinsCollected = 0;
    static inline int tumbleCount = 0;
};

}  // namespace kerfu
