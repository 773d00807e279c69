/*
 * Puts the save file through older layouts, damage, foreign keys, newer versions, failed writes
 * and a killed process, and checks which copy is loaded. A save goes through a temporary file, and
 * the previous one stays as a backup; loading tries the main file, the temporary one and the
 * backup in that order. Many tests save balances 1 and 2 in turn, so the balance loaded tells
 * which copy served. Saving runs on a worker, so the files are read after waiting for it.
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>

#include "core/data/glider_data_set.h"
#include "core/game_manager.h"
#include "core/save/file_cache.h"
#include "core/save/game_data.h"
#include "core/save/save_record.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/storage.h"
#include "engine/base/time.h"
#include "engine/base/workers.h"
#include "engine/engine.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

namespace fs = std::filesystem;

// Stands at both ends of a record. Its bytes are written lowest first, as c2 91 3e 6b.
constexpr uint32_t MAGIC = 0x6B3E91C2;
/// What follows the end magic: a marker and a SHA-256.
constexpr size_t TAG_SIZE = 4 + 32;

class SaveTest : public GameTest {
protected:
    static fs::path File(const std::string& extension) {
        return Storage::dataFolder / ("savegame" + extension);
    }

    // Waits for the worker, as the write happens in the background and a test that read the file
    // at once could still find the old one. The file saved before becomes the backup.
    static void SaveWithBalance(int coins) {
        GameData::Current().coinsByAd = coins;
        GameData::Save();
        Workers::WaitUntilIdle();
    }

    /// A file as the given minor version wrote it.
    static Bytes OldLayout(int minor, int skillCount = 4, int eggTier = 2) {
        BinaryWriter out;
        const auto numbers = [&](std::initializer_list<int> values) {
            for (const int value : values) out.Write<int32_t>(value);
        };
        out.Write<uint32_t>(MAGIC);
        out.Write<uint16_t>(0);
        out.Write<uint16_t>(minor);
        numbers({16});
        // A record has no field names or lengths, so the order here is the format: one field
        // written for the wrong version shifts everything behind it.
        if (minor >= 13) out.Write<int64_t>(5000);
        numbers({0, 0, 0, 0});
        if (minor >= 11) numbers({7});
        numbers({10, 20, 1000, 100, 1, 2});
        if (minor >= 9) numbers({999});
        numbers({0});
        if (minor >= 12) numbers({5000});
        numbers({3, 6, 9});
        out.WriteBytes(Bytes(32, 0xFF));
        if (minor >= 3) out.WriteBytes(Bytes(16, 0xFF));
        if (minor >= 6) {
            numbers({skillCount});
            // Writes nine skills at most, whatever count was announced, so that INT32_MAX gives a
            // small record that claims more than it holds.
            for (int i = 0; i < std::min(skillCount, 9); ++i) numbers({i + 1});
        }
        out.Write<float>(321.5f);
        out.Write<float>(0);
        if (minor >= 5) numbers({44});
        // Present in minor versions 3 to 7 alone, so a reader has to drop it again from 8 on.
        if (minor >= 3 && minor <= 7) out.Write<bool>(true);
        // Holds one egg of the given tier; the default of 2 is accepted and 3 is refused.
        if (minor >= 2) numbers({0, 0, 0, 0, 1, eggTier, 77, 0, 2});
        // Ends without the tag, as older records do, and must still load.
        out.Write<uint32_t>(MAGIC);
        return out.Take();
    }

    // Encrypts the record into the main file and loads it as the game would.
    static bool LoadFrom(const Bytes& record) {
        Persist::WriteAllBytes(File(".dat"), record, true);
        return GameData::Load();
    }
};

TEST_F(SaveTest, AFirstLaunchWritesOneEncryptedFile) {
    GameManager::LoadGameData();
    Workers::WaitUntilIdle();
    // The record of 228 bytes fills up to 240 in blocks of 16, and the vector in front adds 16.
    EXPECT_EQ(fs::file_size(File(".dat")), 256u);
    // The first write finds no earlier file that could become a backup.
    EXPECT_FALSE(fs::exists(File(".old")));
    const Bytes record = Persist::ReadAllBytes(File(".dat"), true).value();
    EXPECT_EQ(record.size(), 192u + TAG_SIZE);
    // After the magic come the major version 0 and the minor version 13, two bytes each.
    EXPECT_THAT(ToHex(record), testing::StartsWith("c2913e6b00000d00"));

    const auto first = ReadFile(File(".dat"));
    SaveWithBalance(0);
    EXPECT_NE(ReadFile(File(".dat")), first) << "every write has its own vector";
}

TEST_F(SaveTest, EveryOlderLayoutLoads) {
    for (int minor = 0; minor <= 13; ++minor) {
        SCOPED_TRACE(minor);
        // The manager is shared by all rounds, so eggs from an earlier one must not be counted in
        // this one.
        RewardChestManager::Instance().chests.clear();
        // Six skills instead of the usual four: the distance stored behind them reads correctly
        // only if the extra ones are passed over.
        ASSERT_TRUE(LoadFrom(OldLayout(minor, /*skillCount=*/6)));
        // The total is 1000 + 100 + 1 + 2 less 10 and 20, from the row of six numbers that every
        // version has; the newer fields must not change it.
        EXPECT_EQ(GameData::GetTotalCoinCount(), 1073);
        EXPECT_EQ(GameData::GetTravelledDistanceMax(), 321.5f);
        // Of the stored 3, 6 and 9, the legs get the first up to minor version 6 and the last from
        // 7 on, so older files need their parts reordered.
        EXPECT_EQ(GameData::GetCostumeForPart(0, CostumeLocation::Legs), minor <= 6 ? 3 : 9);
        EXPECT_EQ(GameData::GetSkillLevel(SkillType::MoveSpeed), minor >= 6 ? 4 : 0);
        EXPECT_EQ(GameData::GetGliderUnlocked(5), minor >= 10);
        EXPECT_EQ(GameData::GetGlider(), 0) << "a selection out of range";
        EXPECT_EQ(GameData::GetEggsHatched(), minor >= 11 ? 7 : 0);
        // Files before 13 hold no date and get the current time. Comparing ticks works because the
        // test's clock does not move on by itself.
        EXPECT_EQ(GameData::GetCreationDate().Ticks(), minor >= 13 ? 5000 : Time::UtcNow().Ticks());
        EXPECT_EQ(RewardChestManager::Instance().chests.size(), minor >= 2 ? 1u : 0u);
    }
}

TEST_F(SaveTest, ARefusedFileLeavesNothingBehind) {
    Bytes wrongEnd = OldLayout(13);
    wrongEnd.back() ^= 1;
    for (const Bytes& record :
         {wrongEnd, OldLayout(14), OldLayout(13, INT32_MAX), OldLayout(13, 4, 3)}) {
        EXPECT_FALSE(LoadFrom(record));
        // Much of each record is sound up to the fault, so a loader that filled in the live data
        // while reading would leave coins or eggs behind.
        EXPECT_EQ(GameData::GetTotalCoinCount(), 0);
        EXPECT_TRUE(RewardChestManager::Instance().chests.empty());
    }
}

TEST_F(SaveTest, ADamagedFileFallsBackToTheTemporaryOneAndThenTheBackup) {
    Log::SetLevel(LogLevel::Error);
    GameData::Load();
    SaveWithBalance(1);
    // The second save turns the first into the backup: from here on, balance 2 is the main file
    // and 1 the backup.
    SaveWithBalance(2);
    const Bytes good = ReadFile(File(".dat")).value();
    // Tries every shorter length, including zero and the block boundaries, where the rest could
    // still be decrypted.
    for (size_t length = 0; length < good.size(); ++length) {
        ASSERT_TRUE(WriteFile(File(".dat"), ByteView(good).first(length)));
        ASSERT_TRUE(GameData::Load());
        ASSERT_EQ(GameData::GetTotalCoinCount(), 1) << length;
    }
    ASSERT_TRUE(WriteFile(File(".dat"), ByteView(good).first(good.size() / 2)));
    // The temporary file has balance 2 and the backup 1, so loading 2 shows that the temporary one
    // is tried first.
    ASSERT_TRUE(WriteFile(File(".tmp"), good));
    EXPECT_TRUE(GameData::Load());
    EXPECT_EQ(GameData::GetTotalCoinCount(), 2);
    EXPECT_EQ(ReadFile(File(".dat")), good) << "promoted";
}

TEST_F(SaveTest, AFlippedBitAnywhereInTheRecordFallsBackToTheBackup) {
    Log::SetLevel(LogLevel::Error);
    GameData::Load();
    SaveWithBalance(1);
    SaveWithBalance(2);
    // Read decrypted, and encrypted again after each change, so the damage sits in the record
    // itself and the tag has to reveal it.
    const Bytes good = Persist::ReadAllBytes(File(".dat"), true).value();
    const Bytes backup = ReadFile(File(".old")).value();
    // One bit of every byte, a different one from byte to byte.
    for (size_t bit = 0; bit < good.size() * 8; bit += 9) {
        Bytes flipped = good;
        // The bit number gives the byte and the place in it: bit 18 is byte 2 with the mask 4.
        flipped[bit / 8] ^= 1 << bit % 8;
        ASSERT_TRUE(Persist::WriteAllBytes(File(".dat"), flipped, true));
        ASSERT_TRUE(GameData::Load()) << bit;
        ASSERT_EQ(GameData::GetTotalCoinCount(), 1) << bit;
        ASSERT_EQ(ReadFile(File(".old")), backup) << bit;
    }
    // The refused file was replaced by a copy of the backup, so saving keeps a good backup.
    SaveWithBalance(3);
    // An empty main file forces the backup. Balance 1 then shows that the save of 3 had stored the
    // good copy there and not the refused file.
    ASSERT_TRUE(WriteFile(File(".dat"), {}));
    EXPECT_TRUE(GameData::Load());
    EXPECT_EQ(GameData::GetTotalCoinCount(), 1);

    Bytes longer = good;
    longer.push_back(0);
    Bytes untagged = good;
    untagged.resize(good.size() - TAG_SIZE);
    // One byte too many is refused, and the backup gives 1. Without its last 36 bytes the record
    // takes the older form, which is accepted and gives 2.
    for (const auto& [record, loads] : {std::pair{longer, false}, {untagged, true}}) {
        ASSERT_TRUE(Persist::WriteAllBytes(File(".dat"), record, true));
        EXPECT_TRUE(GameData::Load());
        EXPECT_EQ(GameData::GetTotalCoinCount(), loads ? 2 : 1) << "an older file has no tag";
    }
}

TEST_F(SaveTest, ASaveOfANewerVersionIsKeptAsideAndThePlayerIsTold) {
    Log::SetLevel(LogLevel::Error);
    for (const auto& [major, minor] : {std::pair{0, 14}, {1, 0}}) {
        Bytes newer = OldLayout(13);
        // The two version numbers follow the four bytes of the magic, and the low two bytes of
        // each int are copied over them.
        std::memcpy(&newer[4], &major, 2);
        std::memcpy(&newer[6], &minor, 2);
        // Both copies are of the newer version, so there is no older one to fall back to.
        for (const char* file : {".dat", ".old"}) {
            ASSERT_TRUE(Persist::WriteAllBytes(File(file), newer, true));
        }
        EXPECT_FALSE(GameData::Load());
        GameData::AddPresentCoins(5);
        // Three saves replace the main file and the backup several times over, which the copies
        // kept aside must survive. The last balance of 2 and the 5 coins added make the 7 expected
        // below.
        for (int save = 0; save < 3; ++save) SaveWithBalance(save);
        EXPECT_EQ(Persist::ReadAllBytes(File(".newer.dat"), true), newer);
        EXPECT_EQ(Persist::ReadAllBytes(File(".newer.old"), true), newer);
        EXPECT_EQ(GameData::TakeLoadNotice(),
                  std::pair(GameData::LoadNotice::NewerVersion, std::string("savegame.newer.dat")));
        EXPECT_EQ(GameData::TakeLoadNotice().first, GameData::LoadNotice::None) << "told once";
        EXPECT_TRUE(GameData::Load()) << "the new record, which did not replace the newer one";
        EXPECT_EQ(GameData::GetTotalCoinCount(), 7);
        EXPECT_EQ(GameData::TakeLoadNotice().first, GameData::LoadNotice::None);

        // The same newer file again is kept once; another one beside it.
        ASSERT_TRUE(Persist::WriteAllBytes(File(".dat"), newer, true));
        // One changed byte makes this a different save, which needs a name of its own, while the
        // unchanged main file is already kept and gets no second copy.
        newer[10] ^= 1;
        ASSERT_TRUE(Persist::WriteAllBytes(File(".old"), newer, true));
        EXPECT_FALSE(GameData::Load());
        EXPECT_EQ(Persist::ReadAllBytes(File(".newer-2.old"), true), newer);
        EXPECT_FALSE(fs::exists(File(".newer-2.dat")));
        // Removes every save, the kept ones too, so the next version starts from an empty folder
        // and the names without a number are free again.
        for (const auto& entry : fs::directory_iterator(Storage::dataFolder)) {
            if (entry.path().filename().string().starts_with("savegame.")) fs::remove(entry);
        }
        GameData::TakeLoadNotice();
    }
}

TEST_F(SaveTest, ASaveUnderTheBuiltInKeyIsKeptWhenSettingsReplaceTheKey) {
    Log::SetLevel(LogLevel::Error);
    GameData::Load();
    SaveWithBalance(4);
    const Bytes saved = ReadFile(File(".dat")).value();
    // The mask has 64 hex digits, or 32 bytes, so it is taken as a key, unlike the short settings
    // in the next test.
    Settings::Override(R"({"saveKey": {"keyMask": ")" + std::string(64, 'a') + R"("}})");
    EXPECT_FALSE(GameData::Load());
    EXPECT_EQ(ReadFile(File(".other-key.dat")), saved);
    EXPECT_EQ(GameData::TakeLoadNotice().first, GameData::LoadNotice::OtherKey);
    SaveWithBalance(5);
    // The second save replaces the backup as well, so the old file survives just as the copy kept
    // aside.
    SaveWithBalance(6);
    EXPECT_EQ(ReadFile(File(".other-key.dat")), saved);
}

TEST_F(SaveTest, ASaveKeyThatIsNotAKeyIsWarnedOfAndTheBuiltInOneServes) {
    std::vector<std::string> warnings;
    // Gathers the warnings for the check at the end, while any error fails the test at once.
    Log::SetObserver([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
        if (level == LogLevel::Error) ADD_FAILURE() << message;
    });
    // Read before any setting is overridden, as the key to compare with.
    const Bytes builtIn = Persist::GetCryptoKey();
    for (const char* setting :
         {R"({"saveKey": {"maskedKey": "abc"}})", R"({"saveKey": {"keyMask": "00"}})"}) {
        Settings::Override(setting);
        EXPECT_EQ(Persist::GetCryptoKey(), builtIn);
        GameManager::LoadGameData();
        EXPECT_TRUE(GameData::IsLoaded());
    }
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("the built-in key is used")));
}

TEST_F(SaveTest, ThePlayerIsToldWhenNoGoodCopyIsLeft) {
    Log::SetLevel(LogLevel::Error);
    GameData::Load();
    EXPECT_EQ(GameData::TakeLoadNotice().first, GameData::LoadNotice::None) << "a first start";
    SaveWithBalance(1);
    SaveWithBalance(2);
    // The length of 300 is no multiple of 16, so this cannot be a whole number of blocks.
    ASSERT_TRUE(WriteFile(File(".dat"), Bytes(300, 0x17)));
    EXPECT_TRUE(GameData::Load());
    EXPECT_EQ(GameData::TakeLoadNotice().first, GameData::LoadNotice::None) << "a backup is left";
    for (const char* file : {".dat", ".old"}) ASSERT_TRUE(WriteFile(File(file), Bytes(300, 0x17)));
    EXPECT_FALSE(GameData::Load());
    EXPECT_EQ(GameData::TakeLoadNotice().first, GameData::LoadNotice::Lost);
    EXPECT_EQ(GameData::TakeLoadNotice().first, GameData::LoadNotice::None);
}

TEST_F(SaveTest, TheLastOfManyQuickSavesWinsAndAFailedWriteHarmsNothing) {
    GameData::Load();
    // Saves far faster than the worker need write. Shutdown() has to finish what is pending, so
    // the file must hold the last state, with all 100 coins.
    for (int i = 0; i < 100; ++i) {
        GameData::AddPresentCoins(1);
        GameData::Save();
    }
    Engine::Shutdown();
    GameData::Load();
    ASSERT_EQ(GameData::GetTotalCoinCount(), 100);

    // A folder under the temporary file's name makes the write fail. The main file has to stay as
    // it was, with 100 coins and not 105.
    fs::create_directory(File(".tmp"));
    SaveWithBalance(5);
    GameData::Load();
    EXPECT_EQ(GameData::GetTotalCoinCount(), 100);
}

TEST_F(SaveTest, AHandlerThatThrowsOnlyRefusesItsFile) {
    GameData::Load();
    SaveWithBalance(1);
    SaveWithBalance(2);
    int attempts = 0;
    // Throws for the main file, which is tried first, and reads the next one normally. There is no
    // temporary file here, so that is the backup with balance 1.
    const auto failOnce = [&](BinaryReader& input) {
        if (attempts++ == 0) throw std::out_of_range("no such item");
        return GameData::LoadData(input);
    };
    EXPECT_TRUE(
        Persist::LoadDataOrBackup(File(".dat"), File(".tmp"), File(".old"), failOnce, true));
    EXPECT_EQ(GameData::GetTotalCoinCount(), 1);
}

TEST_F(SaveTest, KillingTheGameWhileItSavesLeavesALoadableFile) {
    GameData::Load();
    // Saves on the calling thread, because a forked child has no copy of the worker threads and a
    // queued save would not be written.
    const auto save = [] {
        return Persist::SaveDataWithBackupSync(File(".dat"), File(".tmp"), File(".old"),
                                               GameData::SaveData, true);
    };
    // Makes sure that a complete file exists even if the child is killed before finishing its
    // first save.
    ASSERT_TRUE(save());
    for (int round = 0; round < 30; ++round) {
        // The child stays in the loop below until it is killed, so it does not run the rest of the
        // test.
        const pid_t child = fork();
        while (child == 0) save();
        // The delay grows from 1000 to 4973 microseconds over the rounds, so that the kill falls
        // at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + 137 * round));
        kill(child, SIGKILL);
        // The child must be gone before the load, or it might still be writing the files.
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(GameData::Load()) << round;
    }
}

TEST_F(SaveTest, EggsCountDownAcrossARestartAndAreCountedWhenOpened) {
    using namespace std::chrono_literals;
    GameManager::LoadGameData();
    RewardChestManager& store = RewardChestManager::Instance();
    store.AddChest(std::make_shared<RewardChest>(1));
    store.chests[0]->StartCountdown();
    Workers::WaitUntilIdle();
    Time::Skip(54min + 51s);
    GameData::Load();
    // An egg of tier 1 takes three hours: 54:51 have passed, which leaves 2:05:09. The load in
    // between must carry on the countdown and not start it again.
    EXPECT_EQ(store.chests.at(0)->GetStringTimeToUnlock(), "2:05.09");

    store.chests[0]->Consume();
    store.dailyChest->Consume();
    EXPECT_TRUE(store.chests.empty());
    // The opened egg and the daily one both count.
    EXPECT_EQ(GameData::GetEggsHatched(), 2);
    Time::Skip(6h);
    EXPECT_FALSE(store.dailyChest->IsReady());
    // One tick more than six hours: the daily egg is not ready at exactly six.
    Time::Skip(TimeSpan(1));
    EXPECT_TRUE(store.dailyChest->IsReady());
}

TEST_F(SaveTest, TheSaveFollowsTheProfilesFolder) {
    const fs::path first = Storage::dataFolder;
    EXPECT_EQ(GameData::GetSaveGamePath(), first.string());
    // The path has to be worked out on each call, since one remembered from the first would miss
    // this change.
    Storage::dataFolder = first / "another";
    EXPECT_EQ(GameData::GetSaveGamePath(), Storage::dataFolder.string());
    // The folder is shared by the whole process, so it is put back for whatever runs next.
    Storage::dataFolder = first;
}

TEST_F(SaveTest, AFileCacheKeepsOnlyItsOwnVersion) {
    const fs::path folder = Storage::cacheFolder / "meshes";
    // The name 12 contains a 2 and must go all the same, as must the file that lies outside any
    // version's folder.
    for (const char* file : {"1/a", "12/a", "2/a", "loose"})
        ASSERT_TRUE(WriteFile(folder / file, {}));
    const FileCache cache("meshes", "2");
    EXPECT_TRUE(fs::exists(folder / "2/a"));
    // Counts what is left directly in the folder, which must be the entry "2" alone.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

}  // namespace
}  // namespace kerfu
