/*
 * Holds the one save record in memory and the rules for reading and changing it. `Load` first sets
 * aside files that this version can't use but must not destroy, then has `Persist` try the rest,
 * and ends with either a stored or a new record. Most other methods reach the record through
 * `Current`, which throws until then. Coins of the run are counted apart from the record and join
 * it when they are banked. Changes reach the disk only through `Save`, which hands `SaveData` to
 * `Persist`.
 */
#include "core/save/game_data.h"

#include <climits>

#include "core/android/activity.h"
#include "core/save/persist.h"
#include "core/save/save_record.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/base/time.h"
#include "missions/games_service/achievements.h"

namespace kerfu {
namespace {

namespace fs = std::filesystem;

constexpr int COIN_VALUE = 2;
constexpr std::chrono::hours PRESENT_INTERVAL(6);
constexpr int EGG_ACHIEVEMENT_TARGET = 5;
constexpr const char* SESSIONS_PREFERENCE = "sessions";

// Empty until the first `Load`; `IsLoaded` tests just that.
std::optional<SaveRecord> current;
GameData::LoadNotice notice = GameData::LoadNotice::None;
std::string keptAs;

std::string SaveFile(const char* extension) {
    return GameData::GetSaveGamePath() + "/savegame" + extension;
}

int Saturated(int64_t count) {
    return static_cast<int>(std::clamp<int64_t>(count, INT_MIN, INT_MAX));
}

// The sum is made in 64 bits and then clamped, so a counter at `INT_MAX` stays there instead of
// wrapping to a negative number.
void Add(int& counter, int count) {
    counter = Saturated(int64_t{counter} + count);
}

// Each costume owns a run of neighbouring bits, one per location. With three locations, costume 2
// and location value 1 give bit 2 * 3 + 1 = 7. The record stores these bits, so a change in the
// number or values of the locations would give old saves another meaning.
int PartBit(int costume, CostumeLocation location) {
    return costume * static_cast<int>(COSTUME_LOCATIONS.size()) + static_cast<int>(location);
}

// A reference into the record, so writing to it changes what the next save stores. `at` throws for
// a location outside the array.
int& Selection(CostumeLocation location) {
    return GameData::Current().costumePartsIndex.at(static_cast<size_t>(location));
}

/// Why a file must be kept although it can't be read, if it must; and the key it opens under.
std::pair<GameData::LoadNotice, Bytes> WhyKeep(const fs::path& file) {
    using enum GameData::LoadNotice;
    const auto envelope = ReadFile(file);
    if (!envelope) return {None, {}};
    const Bytes key = Persist::GetCryptoKey();
    const auto record = Persist::Unseal(*envelope, key);
    // Tested before `IsSaveGame`, so that a newer save is kept whatever that check would say of
    // it.
    if (record && SaveRecord::IsFromNewerVersion(*record)) return {NewerVersion, key};
    if (record && SaveRecord::IsSaveGame(*record)) return {None, {}};
    const Bytes builtIn = Persist::GetBuiltInCryptoKey();
    // With equal keys a second attempt would only repeat the first.
    if (builtIn == key) return {None, {}};
    const auto underBuiltIn = Persist::Unseal(*envelope, builtIn);
    if (underBuiltIn && SaveRecord::IsSaveGame(*underBuiltIn)) return {OtherKey, builtIn};
    return {None, {}};
}

/// Moves the file out of the rotation, beside it, under a name that no other file has; answers
/// that name. A file kept before with the same record under `key` is enough.
std::optional<fs::path> KeepAside(const fs::path& file, std::string_view why, ByteView key) {
    // Compares opened records, not file bytes: every envelope starts with its own random vector,
    // so the same record sealed twice gives two different files.
    const auto record = [&](const fs::path& path) {
        const auto envelope = ReadFile(path);
        return envelope ? Persist::Unseal(*envelope, key) : std::nullopt;
    };
    const auto content = record(file);
    std::error_code error;
    // Tries up to 99 names. For `savegame.dat` and the reason `newer` these are
    // `savegame.newer.dat`, `savegame.newer-2.dat` and so on. A file that doesn't open under `key`
    // skips the loop and stays where it is.
    for (int number = 1; content && number < 100; ++number) {
        fs::path kept = file;
        kept.replace_filename(fmt::format("{}.{}{}{}", file.stem().string(), why,
                                          number > 1 ? fmt::format("-{}", number) : "",
                                          file.extension().string()));
        if (fs::exists(kept, error)) {
            // The name is taken by another record, which must not be overwritten, so the next
            // number is tried.
            if (record(kept) != content) continue;
            fs::remove(file, error);
            return kept;
        }
        fs::rename(file, kept, error);
        if (error) break;
        return kept;
    }
    Log::Warning("{} could not be kept aside: {}", file.string(), error.message());
    return std::nullopt;
}

}  // namespace

bool GameData::Load() {
    // Newest first, in the same order as the file, temporary and backup arguments of
    // `LoadDataOrBackup`.
    const std::array files = {SaveFile(".dat"), SaveFile(".tmp"), SaveFile(".old")};
    std::error_code error;
    // Asked before anything is moved, since a file that was kept aside would no longer be found
    // here.
    const bool hadFiles = std::ranges::any_of(
        files, [&](const std::string& file) { return fs::exists(file, error); });
    // This has to come before `LoadDataOrBackup`, which may itself swap or replace files of the
    // rotation.
    for (const std::string& file : files) {
        const auto [why, key] = WhyKeep(file);
        if (why == LoadNotice::None) continue;
        const auto kept =
            KeepAside(file, why == LoadNotice::NewerVersion ? "newer" : "other-key", key);
        if (!kept) continue;
        Log::Warning("{} can't be read by this version and is kept as {}", file, kept->string());
        // The player hears of the newest file, which comes first.
        if (std::exchange(notice, why) != why) keptAs = kept->filename().string();
    }
    // A file that can't be read makes `LoadData` or the unsealing fail, and the next one is tried.
    newSaveGame = !Persist::LoadDataOrBackup(files[0], files[1], files[2], LoadData,
                                             /*encrypted=*/true);
    if (newSaveGame) {
        current.emplace();
        // A file kept aside is the better news, so its notice isn't overwritten by this one.
        if (hadFiles && notice == LoadNotice::None) notice = LoadNotice::Lost;
    }
    // Raised after `current` is set on both paths, so listeners can use `Current` even in a new
    // game.
    gameLoaded.Raise();
    return !newSaveGame;
}

std::pair<GameData::LoadNotice, std::string> GameData::TakeLoadNotice() {
    return {std::exchange(notice, LoadNotice::None), keptAs};
}

bool GameData::IsLoaded() {
    return current.has_value();
}

// Called before `Load`, this answers false: `Current` throws inside `SaveData`, and `Persist`
// catches it while taking the snapshot.
bool GameData::Save() {
    return Persist::SaveDataWithBackup(SaveFile(".dat"), SaveFile(".tmp"), SaveFile(".old"),
                                       SaveData,
                                       /*encrypted=*/true);
}

std::string GameData::GetSaveGamePath() {
    // Asked each time, not kept: the activity's folder is the profile's, which a process may
    // change.
    return android::app::Activity::Current()
        .jo->Call<BridgeHandle>("getFilesDir")
        ->Call<std::string>("getAbsolutePath");
}

void GameData::SaveData(BinaryWriter& output) {
    Current().Write(output);
}

bool GameData::LoadData(BinaryReader& input) {
    auto record = SaveRecord::Read(input);
    if (!record) return false;
    // Reached only when the whole record was read, so a refused file leaves the earlier record and
    // eggs in place.
    current = std::move(record);
    // The eggs are moved out of the record and handed to `RewardChestManager`; the record keeps no
    // second copy that could go stale.
    if (const auto eggs = std::exchange(current->eggs, {}))
        RewardChestManager::Instance().Load(*eggs);
    return true;
}

SaveRecord& GameData::Current() {
    if (!current) throw std::logic_error("the save game is not loaded yet");
    return *current;
}

DateTime GameData::GetCreationDate() {
    return current ? current->creationDate : Time::UtcNow();
}

// All bits of `flag` must be set, so `None` is answered with true.
bool GameData::GetFlag(GameFlag flag) {
    const auto bits = static_cast<uint32_t>(flag);
    return (Current().flags & bits) == bits;
}

void GameData::SetFlag(GameFlag flag, bool state) {
    const auto bits = static_cast<uint32_t>(flag);
    // Other flags are untouched: clearing `VisitedCave` (4) from 12 leaves 8, `HasOpenedEgg`.
    Current().flags = state ? Current().flags | bits : Current().flags & ~bits;
}

int GameData::GetTotalCoinCount() {
    const SaveRecord& record = Current();
    // The first operand makes the whole sum 64-bit, and only the result is clamped. With 10 coins
    // in this run, 100 banked and 30 spent on prizes the balance is 80. Banking moves the 10 from
    // one term to another and leaves it at 80.
    return Saturated(int64_t{coinsCollected} + record.coinsCollectedTotal + record.coinsByAd +
                     record.coinsByPresent + record.coinsByMission - record.coinsSpentPrizes -
                     record.coinsSpentProducts);
}

void GameData::AddCollectedCoin() {
    Add(coinsCollected, COIN_VALUE);
}

void GameData::AddCoinsByAd(int count) {
    Add(Current().coinsByAd, count);
}

void GameData::AddPresentCoins(int count) {
    Add(Current().coinsByPresent, count);
}

// The balance isn't checked here or in `SpendCoinsOnProduct`, so the caller must compare the price
// with `GetTotalCoinCount` first.
void GameData::SpendCoinsOnPrize(int count) {
    Add(Current().coinsSpentPrizes, count);
}

void GameData::SpendCoinsOnProduct(int count) {
    Add(Current().coinsSpentProducts, count);
}

// Meant for once per run: the coins are zeroed as they are banked, but the distance stays until
// `ResetSessionStats`, and a second call would add it to the total again.
void GameData::ApplySessionStats() {
    SaveRecord& record = Current();
    record.travelledDistanceMax = std::max(record.travelledDistanceMax, travelledDistance);
    record.travelledDistanceTotal += travelledDistance;
    BankCollectedCoins();
}

void GameData::BankCollectedCoins() {
    Add(Current().coinsCollectedTotal, std::exchange(coinsCollected, 0));
}

// Coins not yet banked are dropped, so bank them before calling this.
void GameData::ResetSessionStats() {
    travelledDistance = 0;
    coinsCollected = 0;
}

float GameData::GetTravelledDistanceMax() {
    return Current().travelledDistanceMax;
}

void GameData::SetCostumePartUnlocked(int costume, CostumeLocation location) {
    Current().costumePartsUnlocked.Set(PartBit(costume, location));
}

bool GameData::GetCostumePartUnlocked(int costume, CostumeLocation location) {
    return Current().costumePartsUnlocked.Get(PartBit(costume, location));
}

bool GameData::GetCostumePartAvailable(int costume, CostumeLocation location) {
    return GetCostumePartUnlocked(costume, location);
}

bool GameData::GetCostumeAvailable(int costume) {
    return std::ranges::all_of(COSTUME_LOCATIONS,
                               std::bind_front(GetCostumePartAvailable, costume));
}

void GameData::SetCostumeForPart(int /*driver*/, int costume, CostumeLocation location) {
    Selection(location) = costume;
}

int GameData::GetCostumeForPart(int /*driver*/, CostumeLocation location) {
    int& costume = Selection(location);
    // Written through the reference, so this getter also corrects the record. Costume 0 is the
    // fallback whether or not its own bit is set.
    if (!GetCostumePartAvailable(costume, location)) costume = 0;
    return costume;
}

void GameData::SetGlider(int index) {
    Current().gliderIndex = index;
}

int GameData::GetGlider() {
    return Current().gliderIndex;
}

void GameData::SetGliderUnlocked(int index) {
    Current().glidersUnlocked.Set(index);
}

bool GameData::GetGliderUnlocked(int index) {
    return Current().glidersUnlocked.Get(index);
}

int GameData::GetSkillLevel(SkillType skill) {
    return Current().skillLevels.at(static_cast<size_t>(skill));
}

// No upper limit is applied here. The save comes after the change because its snapshot is taken
// during the call.
void GameData::AddSkillLevel(SkillType skill) {
    Add(Current().skillLevels.at(static_cast<size_t>(skill)), 1);
    Save();
}

// Adds one hatched egg; it doesn't set a total.
void GameData::SetEggsHatched() {
    Add(Current().eggshatched, 1);
}

int GameData::GetEggsHatched() {
    return Current().eggshatched;
}

// Zero before the first present, and negative once one is overdue: awarded at 10:00, it gives
// three hours at 13:00 and minus one hour at 17:00.
TimeSpan GameData::TimeToNextPresent() {
    if (Current().presentsCollected == 0) return TimeSpan::zero();
    return Current().presentLastAwardedTime + PRESENT_INTERVAL - Time::UtcNow();
}

// The first three are met or not met, while the last passes a count towards 5. All progress is set
// before the single report.
void GameData::ApplyAchievements() {
    Achievements::SetProgress("watch.a.replay", GetFlag(GameFlag::WatchedAnyReplay));
    Achievements::SetProgress("complete.the.tutorial", GetFlag(GameFlag::ViewedHowToPlay));
    Achievements::SetProgress("hatch.an.egg", GetEggsHatched() > 0);
    Achievements::SetProgress("hatch.5.eggs", GetEggsHatched(), EGG_ACHIEVEMENT_TARGET);
    Achievements::ReportAll();
}

void GameData::StartSession() {
    // The default of -1 makes the first session 0.
    const int64_t last = Preferences::GetInt(SESSIONS_PREFERENCE, -1);
    Preferences::SetInt(SESSIONS_PREFERENCE, Saturated(last + 1));
}

}  // namespace kerfu
