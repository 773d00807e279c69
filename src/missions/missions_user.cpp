/*
 * Converts the player's progress to and from its binary form and keeps the ids of the offered and
 * owed reward sets. `User` writes its own fields and has `WriteMap` call `Save` on the nested
 * records; the reading constructors walk the same layout in the same order and branch on the
 * version bytes. Field order is therefore the format: a change on one side needs its match on the
 * other, and a new version if older files must still load.
 */
#include "missions/missions_user.h"

#include "core/save/record_tag.h"
#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"
#include "engine/base/date_text.h"
#include "missions/missions_config.h"

namespace kerfu {
namespace {

using User = MissionsSystem::User;
using UserAch = MissionsSystem::UserAch;
using UserAchSet = MissionsSystem::UserAchSet;
using UserStat = MissionsSystem::UserStat;

// The fewest bytes that an entry of each map can take, so that a damaged count is refused before
// anything is made for it: a text takes at least its one length byte.
constexpr size_t TEXT_MIN = 1;
constexpr size_t STAT_ENTRY_MIN = TEXT_MIN + 1 + 2 * sizeof(int64_t);
constexpr size_t ACH_ENTRY_MIN = TEXT_MIN + 1 + sizeof(int64_t);
// Version 1 sets this floor, as the shortest layout still read: a 1-byte key, the version byte, a
// 4-byte count and a 4-byte period make 10 bytes. A floor taken from version 5 could refuse valid
// old files.
constexpr size_t SET_ENTRY_MIN = TEXT_MIN + 1 + 2 * sizeof(int32_t);
constexpr size_t BASE_ENTRY_MIN = TEXT_MIN + sizeof(int64_t);

/// The all-zero identifier of a new user, as 32 hexadecimal digits.
const std::string NEW_USER_ID(32, '0');

DateTime ReadDate(BinaryReader& reader) {
    return DateTime::FromTicks(reader.Read<int64_t>());
}

void WriteDate(BinaryWriter& writer, DateTime date) {
    writer.Write<int64_t>(date.Ticks());
}

// Always throws, and the callers rely on that: they go on reading fields without another check.
void Unknown(const char* record, uint8_t version) {
    throw FormatError(std::string(record) + " record of unknown version " +
                      std::to_string(version));
}

template <class Record, class... Args>
std::map<std::string, Record> ReadMap(BinaryReader& reader, size_t entryMin, Args&&... args) {
    std::map<std::string, Record> map;
    for (size_t count = reader.ReadCount(entryMin); count > 0; --count) {
        // Read in its own statement because the key precedes the record in the file, and C++
        // leaves the evaluation order of arguments open.
        std::string key = reader.ReadString();
        // `args` is passed on without forwarding, since each turn of the loop uses it again. A key
        // that occurs twice keeps its last record.
        map.insert_or_assign(std::move(key), Record(reader, args...));
    }
    return map;
}

template <class Record>
void WriteMap(BinaryWriter& writer, const std::map<std::string, Record>& map) {
    writer.Write<int32_t>(static_cast<int32_t>(map.size()));
    for (const auto& [key, record] : map) {
        writer.WriteString(key);
        record.Save(writer);
    }
}

}  // namespace

UserStat::UserStat(BinaryReader& reader) {
    if (const auto version = reader.Read<uint8_t>(); version != 1) Unknown("stat", version);
    value_ = reader.Read<int64_t>();
    roundDay_ = reader.Read<int64_t>();
}

void UserStat::Save(BinaryWriter& writer) const {
    writer.Write<uint8_t>(Version);
    writer.Write<int64_t>(value_);
    writer.Write<int64_t>(roundDay_);
}

UserAch::UserAch(BinaryReader& reader) {
    const auto version = reader.Read<uint8_t>();
    if (version != 1 && version != 2) Unknown("achievement", version);
    date_ = ReadDate(reader);
    // Version 1 has no baselines. Reading must stop here, as the next bytes already belong to
    // whatever follows this record.
    if (version == 1) return;
    for (size_t count = reader.ReadCount(BASE_ENTRY_MIN); count > 0; --count) {
        std::string stat = reader.ReadString();
        statBases_.insert_or_assign(std::move(stat), reader.Read<int64_t>());
    }
}

void UserAch::Save(BinaryWriter& writer) const {
    writer.Write<uint8_t>(Version);
    WriteDate(writer, date_);
    writer.Write<int32_t>(static_cast<int32_t>(statBases_.size()));
    for (const auto& [stat, base] : statBases_) {
        writer.WriteString(stat);
        writer.Write<int64_t>(base);
    }
}

UserAchSet::UserAchSet(BinaryReader& reader, DateTime now) : missionsCompletedDate(now) {
    const auto version = reader.Read<uint8_t>();
    if (version < 1 || version > Version) Unknown("achievement set", version);
    completedAchs_ = ReadMap<UserAch>(reader, ACH_ENTRY_MIN);
    // Versions 3, 4 and 5 each insert their part before the period, which stays last. A version 3
    // record leaves the missions empty, the daily count at 0 and its window starting at `now`.
    if (version >= 3) inProgressAchs_ = ReadMap<UserAch>(reader, ACH_ENTRY_MIN);
    if (version >= 4) {
        for (size_t count = reader.ReadCount(TEXT_MIN); count > 0; --count) {
            missions_.push_back(reader.ReadString());
        }
    }
    if (version >= 5) {
        // Kept as a file time, while the other dates here are ticks; `Save` has to convert the
        // same way.
        missionsCompletedDate = FromFileTime(reader.Read<int64_t>());
        missionsCompletedToday = reader.Read<int32_t>();
    }
    // The period grew from 4 to 8 bytes in version 2, the only difference between those two
    // layouts.
    dayWeekMonth_ = version == 1 ? reader.Read<int32_t>() : reader.Read<int64_t>();
}

void UserAchSet::Save(BinaryWriter& writer) const {
    writer.Write<uint8_t>(Version);
    WriteMap(writer, completedAchs_);
    WriteMap(writer, inProgressAchs_);
    writer.Write<int32_t>(static_cast<int32_t>(missions_.size()));
    for (const auto& id : missions_) writer.WriteString(id);
    writer.Write<int64_t>(ToFileTime(missionsCompletedDate));
    writer.Write<int32_t>(missionsCompletedToday);
    writer.Write<int64_t>(dayWeekMonth_);
}

User::User() : uuid_(NEW_USER_ID) {}

User::User(BinaryReader& reader, DateTime now) {
    const size_t start = reader.Position();
    if (reader.Read<uint32_t>() != Magic) throw FormatError("no missions progress");
    const auto version = reader.Read<uint8_t>();
    if (version != 1 && version != 2) Unknown("user", version);
    uuid_ = reader.ReadString();
    rankId_ = reader.ReadString();
    round_ = reader.Read<int64_t>();
    roundActive_ = reader.Read<bool>();
    stats_ = ReadMap<UserStat>(reader, STAT_ENTRY_MIN);
    achs_ = ReadMap<UserAchSet>(reader, SET_ENTRY_MIN, now);
    lastProcessed_ = ReadDate(reader);
    if (version >= 2) {
        lastAssignedMissions_ = ReadDate(reader);
        rewardOwedStr = reader.ReadString();
        rewardOfferedStr = reader.ReadString();
    }
    // The tag follows the fields, so they are read before they are verified. A mismatch throws out
    // of the constructor, and no `User` comes into being.
    if (!RecordTag::Check(reader, start)) throw FormatError("the missions progress is damaged");
}

void User::Save(BinaryWriter& writer) const {
    const size_t start = writer.Data().size();
    writer.Write<uint32_t>(Magic);
    writer.Write<uint8_t>(Version);
    writer.WriteString(uuid_);
    writer.WriteString(rankId_);
    writer.Write<int64_t>(round_);
    writer.Write<bool>(roundActive_);
    WriteMap(writer, stats_);
    WriteMap(writer, achs_);
    WriteDate(writer, lastProcessed_);
    WriteDate(writer, lastAssignedMissions_);
    // The owed set comes first in the file.
    writer.WriteString(rewardOwedStr);
    writer.WriteString(rewardOfferedStr);
    RecordTag::Append(writer, start);
}

const MissionsSystem::RewardSet* User::rewardOffered() const {
    // Only the id is stored, so each call searches the configuration active at that moment; after
    // a swap the same id finds the new set, or null.
    return ActiveConfig().FindRewardSet(rewardOfferedStr);
}

const MissionsSystem::RewardSet* User::rewardOwed() const {
    return rewardOwedStr.empty() ? nullptr : ActiveConfig().FindRewardSet(rewardOwedStr);
}

void User::SetRewardOffered(const RewardSet* set) {
    rewardOfferedStr = set ? set->id : "";
}

void User::SetRewardOwed(const RewardSet* set) {
    rewardOwedStr = set ? set->id : "";
}

}  // namespace kerfu
