/*
 * Follows the player's progress file from writing to reading: its layout, the older layouts still
 * accepted, and what becomes of damaged ones. A test writes bytes to disk, lets Restart() replace
 * the component so that the file is loaded afresh, and looks at the resulting user. Saves finish
 * on background workers, so a test waits for these before it reads the file back. Plain() and
 * Write() go through the encryption, which lets the tests read and damage the contents themselves.
 */
#include "core/save/marlok_io.h"
#include "core/save/persist.h"
#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"
#include "engine/base/date_text.h"
#include "engine/base/time.h"
#include "engine/base/workers.h"
#include "missions/missions_test.h"

namespace kerfu {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const std::string DOCUMENT = R"({
  "ranks": [{"id": "first", "stat": "distance"}, {"id": "second", "stat": "distance", "value": 100}],
  "achSets": [{"id": "daily", "number-active": 1, "achievements": [
    {"id": "a", "conditions": [{"stat": "coins", "comparison": "GreaterEqual", "value": 3}]}]}]
})";

std::string File(const char* extension) {
    return MarlokIO::PersistentDataPath() + "/user-missions" + extension;
}

std::optional<Bytes> Plain(const char* extension) {
    return Persist::ReadAllBytes(File(extension), /*encrypted=*/true);
}

/// A version 1 user record, with a set record in the given version and a stat.
Bytes OldLayout(uint8_t setVersion) {
    BinaryWriter out;
    // Stored lowest byte first, so the file begins 07 4D 3E 6B and the version follows at index 4,
    // which the tests below read and patch.
    out.Write<uint32_t>(0x6B3E4D07);
    out.Write<uint8_t>(1);
    out.WriteString("0123456789abcdef0123456789abcdef");
    out.WriteString("second");
    out.Write<int64_t>(7);
    out.Write<bool>(false);
    out.Write<int32_t>(1);
    out.WriteString("coins");
    out.Write<uint8_t>(1);
    out.Write<int64_t>(42);
    out.Write<int64_t>(739924);
    out.Write<int32_t>(1);
    out.WriteString("daily");
    out.Write<uint8_t>(setVersion);
    out.Write<int32_t>(1);  // completed
    out.WriteString("gone");
    out.Write<uint8_t>(1);  // an achievement record without baselines
    out.Write<int64_t>(DateTime::FromCivil({.year = 2027, .month = 1, .day = 2}).Ticks());
    if (setVersion >= 3) {
        out.Write<int32_t>(1);  // in progress
        out.WriteString("a");
        out.Write<uint8_t>(2);
        out.Write<int64_t>(0);
        out.Write<int32_t>(1);
        out.WriteString("coins");
        out.Write<int64_t>(40);
    }
    if (setVersion >= 4) {
        out.Write<int32_t>(1);  // assigned
        out.WriteString("a");
    }
    // The same value takes 4 bytes in version 1 and 8 from version 2 on; reading the wrong width
    // would shift the date behind it.
    if (setVersion == 1) {
        out.Write<int32_t>(12);
    } else {
        out.Write<int64_t>(12);
    }
    out.Write<int64_t>(DateTime::FromCivil({.year = 2027, .month = 3, .day = 1}).Ticks());
    return out.Take();
}

class MissionsProgressTest : public MissionsTest {
protected:
    // Starting is left to the tests, as several must put a file on disk before the component loads
    // it.
    void SetUp() override { Package(DOCUMENT); }

    static void Write(const char* extension, ByteView plain) {
        ASSERT_TRUE(Persist::WriteAllBytes(File(extension), plain, /*encrypted=*/true));
    }
};

TEST_F(MissionsProgressTest, ANewPlayerStartsAtTheFirstRankAndIsWrittenInTheCurrentLayout) {
    Start();
    EXPECT_EQ(User().uuid_, std::string(32, '0'));
    EXPECT_EQ(User().rankId_, "first");
    MissionsSystem::Save();
    Frames();
    Workers::WaitUntilIdle();
    const auto plain = Plain(".dat");
    ASSERT_TRUE(plain);
    EXPECT_THAT(std::vector(plain->begin(), plain->begin() + 5),
                ElementsAre(0x07, 0x4D, 0x3E, 0x6B, 0x02));
    // Inside the envelope: a vector of 16 bytes, then whole blocks.
    const auto raw = Persist::ReadAllBytes(File(".dat"), /*encrypted=*/false);
    // Padding adds 1 to 16 bytes, so a plain length that is already a multiple of 16 gains a whole
    // block: 32 bytes become 16 + 48 = 64, and so do 40.
    EXPECT_EQ(raw->size(), 16 + (plain->size() / 16 + 1) * 16);
}

TEST_F(MissionsProgressTest, ProgressSurvivesARestartWithUnknownIdsKept) {
    Start();
    Add("coins", 2);
    Apply();
    MissionsSystem::RefreshActiveMissions(true);
    User().achs_.emplace("retired", MissionsSystem::UserAchSet(Time::UtcNow()));
    User().rewardOwedStr = "later";
    MissionsSystem::StartRound();
    Frames();
    // Nothing here asks for a save, so the component has to have written its progress by itself
    // before the new one loads.
    Restart();
    EXPECT_EQ(Stat("coins"), 2);
    EXPECT_TRUE(MissionsSystem::roundActive());  // a round open at the end is open at the start
    EXPECT_TRUE(User().achs_.contains("retired"));
    EXPECT_EQ(User().rewardOwedStr, "later");
    EXPECT_THAT(User().achs_.at("daily").missions_, ElementsAre("a"));
    EXPECT_TRUE(MissionsSystem::HasHadMissionsAssignedBefore());
}

TEST_F(MissionsProgressTest, OlderLayoutsLoadAndAreRewrittenInTheCurrentOne) {
    for (const uint8_t version : {1, 2, 3, 4}) {
        Write(".dat", OldLayout(version));
        Restart();
        const auto& set = User().achs_.at("daily");
        EXPECT_EQ(User().rankId_, "second") << int(version);
        EXPECT_EQ(Stat("coins"), 42);
        // A version 1 record holds neither this flag nor the reward strings, and the set records
        // written here lack the daily count checked below, so they take their defaults.
        EXPECT_FALSE(User().hasHadMissionsAssignedBefore());
        EXPECT_TRUE(User().rewardOwedStr.empty() && User().rewardOfferedStr.empty());
        EXPECT_TRUE(set.completedAchs_.contains("gone"));
        EXPECT_EQ(set.inProgressAchs_.contains("a"), version >= 3);
        EXPECT_EQ(set.missions_.size(), version >= 4 ? 1u : 0u);
        EXPECT_EQ(set.missionsCompletedToday, 0);
        EXPECT_EQ(set.dayWeekMonth_, 12);
    }
    const Bytes before = *Plain(".dat");  // the last of them is written back when saved
    MissionsSystem::Save_();
    Workers::WaitUntilIdle();
    const Bytes after = *Plain(".dat");
    EXPECT_NE(before, after);
    BinaryReader reader(after);
    const MissionsSystem::User reread(reader, DateTime());
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(after[4], 2);
    EXPECT_EQ(reread.achs_.at("daily").inProgressAchs_.at("a").statBases_.at("coins"), 40);
}

TEST_F(MissionsProgressTest, ADamagedFileFallsBackToTheOldOne) {
    Start();
    Add("coins", 5);
    MissionsSystem::ApplyStatMods();
    MissionsSystem::Save_();
    Workers::WaitUntilIdle();
    Add("coins", 5);
    MissionsSystem::ApplyStatMods();
    MissionsSystem::Save_();  // the first write is now ".old"
    Workers::WaitUntilIdle();

    // The two saves hold 5 and 10 coins, so a result of 5 can only come from the old file. Write()
    // encrypts the damaged contents anew, which leaves the damage to be noticed in the contents
    // and not in the envelope.
    const Bytes good = *Plain(".dat");
    Bytes cut = good;
    cut.resize(cut.size() - 3);
    Write(".dat", cut);
    Restart();
    EXPECT_EQ(Stat("coins"), 5);

    // One bit of every byte, a different one from byte to byte.
    for (size_t bit = 0; bit < good.size() * 8; bit += 9) {
        // A flipped bit inside a number would still parse, so reading the structure alone is not
        // enough to notice it.
        Bytes flipped = good;
        flipped[bit / 8] ^= 1 << bit % 8;
        Write(".dat", flipped);
        Restart();
        ASSERT_EQ(Stat("coins"), 5) << bit;
    }
}

TEST_F(MissionsProgressTest, ARefusedFileLeavesNothingBehind) {
    // Each is refused, and a count beyond the bytes left is refused before anything is made.
    constexpr size_t STAT_COUNT_AT = 4 + 1 + 33 + 7 + 8 + 1;
    Bytes huge = OldLayout(4);
    // The count starts at 4 + 1 + 33 + 7 + 8 + 1 = 54, where a string takes one byte more than its
    // characters. Changing its highest byte turns 1 into 0x7F000001.
    huge[STAT_COUNT_AT + 3] = 0x7F;  // two billion stats
    Bytes cut = OldLayout(4);
    // The last date takes 8 bytes, so the cut reaches one byte into the number before it. The
    // completed "gone" lies ahead of the cut and must be dropped all the same.
    cut.resize(cut.size() - 9);
    Bytes unknown = OldLayout(4);
    unknown[4] = 3;
    Bytes foreign = OldLayout(4);
    foreign[0] = 0;
    for (const Bytes& bad : {huge, unknown, foreign, cut}) {
        Write(".dat", bad);
        Restart();
        EXPECT_FALSE(User().stats_.contains("coins"));
        EXPECT_EQ(User().rankId_, "first");
        EXPECT_TRUE(User().achs_.empty() ||
                    !User().achs_.at("daily").completedAchs_.contains("gone"));
    }
}

}  // namespace
}  // namespace kerfu
