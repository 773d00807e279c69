/*
 * Converts a SaveRecord to and from its binary layout: magic number, versions, counters,
 * belongings, travel figures, eggs, the magic number again and a tag. Read takes the sections in
 * that order through helpers that gate fields by the minor version, while Write produces the
 * current layout alone. Fields are known by their place in the stream only, so a change to one
 * side needs the same change on the other. Reading leaves the eggs in the record, whereas writing
 * takes them from RewardChestManager.
 */
#include "core/save/save_record.h"

#include "core/data/costume_data_set.h"
#include "core/data/glider_data_set.h"
#include "core/data/player_skill_set.h"
#include "core/save/record_tag.h"
#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"
#include "engine/base/time.h"

namespace kerfu {
namespace {

constexpr uint32_t MAGIC = 0x6B3E91C2;
constexpr uint16_t MAJOR_VERSION = 0;

/// The minor versions, by what each brought.
enum Layout : uint16_t {
    EGGS = 2,
    GLIDER_BITS = 3,
    TUMBLE_COUNT = 5,
    SKILLS = 6,
    SELECTION_BY_COSTUME = 7,
    NO_SPARE_FLAG = 8,
    RESERVED_COUNTER = 9,
    BOUGHT_GLIDERS = 10,
    HATCH_COUNT = 11,
    GLIDER_SELECTION = 12,
    CREATION_DATE = 13,
    // Must name the newest entry: Write stamps this number on the file, and Read refuses anything
    // above it.
    CURRENT = CREATION_DATE,
};

// The order is the file's order, used by ReadCounters and Write alike. Swapping two entries would
// swap their values in existing saves.
constexpr std::array COIN_COUNTERS = {
    &SaveRecord::coinsSpentPrizes,    &SaveRecord::coinsSpentProducts,
    &SaveRecord::coinsCollectedTotal, &SaveRecord::coinsByAd,
    &SaveRecord::coinsByPresent,      &SaveRecord::coinsByMission};

// The sign is tested before the cast, which would turn -1 into a huge number. With a count of 4,
// index 3 stays, while 4 and -1 become 0.
int IndexOrZero(int index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count ? index : 0;
}

void ReadCounters(SaveRecord& record, BinaryReader& input, int layout) {
    record.flags = input.Read<uint32_t>();
    if (layout >= CREATION_DATE) record.creationDate = DateTime::FromTicks(input.Read<int64_t>());
    record.prizesCollected = input.Read<int32_t>();
    record.presentsCollected = input.Read<int32_t>();
    record.presentLastAwardedTime = DateTime::FromTicks(input.Read<int64_t>());
    if (layout >= HATCH_COUNT) record.eggshatched = input.Read<int32_t>();
    for (const auto counter : COIN_COUNTERS) record.*counter = input.Read<int32_t>();
    // Dropped, but it has to be read so that the next field starts at the right place.
    if (layout >= RESERVED_COUNTER) input.Read<int32_t>();
}

void ReadBelongings(SaveRecord& record, BinaryReader& input, int layout) {
    record.characterIndex = input.Read<int32_t>();
    if (layout >= GLIDER_SELECTION) {
        record.gliderIndex =
            IndexOrZero(input.Read<int32_t>(), GliderDataSet::Instance().data.size());
    }
    for (int& costume : record.costumePartsIndex) {
        const int stored = input.Read<int32_t>();
        // Layouts before 7 used three consecutive numbers per costume: a stored 7 means costume 7
        // / 3 = 2. The range check comes after the division, on the real index.
        costume = IndexOrZero(layout >= SELECTION_BY_COSTUME ? stored : stored / 3,
                              CostumeDataSet::Instance().data.size());
    }
    record.costumePartsUnlocked = input.Read<UnlockBits<32>>();
    if (layout >= GLIDER_BITS) record.glidersUnlocked = input.Read<UnlockBits<16>>();
    const size_t skillCount = layout >= SKILLS ? input.ReadCount(sizeof(int32_t)) : 0;
    for (size_t skill = 0; skill < skillCount; ++skill) {
        const int level = input.Read<int32_t>();
        // Levels beyond the known skills are still read, to keep the stream in step, and then
        // dropped. Skills that the file lacks keep the 0 from the constructor.
        if (skill < record.skillLevels.size()) record.skillLevels[skill] = level;
    }
}

void ReadTravel(SaveRecord& record, BinaryReader& input, int layout) {
    record.travelledDistanceMax = input.Read<float>();
    record.travelledDistanceTotal = input.Read<float>();
    if (layout >= TUMBLE_COUNT) record.tumbleCountTotal = input.Read<int32_t>();
    // Layouts 3 to 7 hold one more bool here, which is skipped.
    if (layout >= GLIDER_BITS && layout < NO_SPARE_FLAG) input.Read<bool>();
}

/// Before gliders were bought, distance unlocked them.
void RebuildGliders(SaveRecord& record) {
    // Starts over with glider 0 alone, so bits read from layouts 3 to 9 are replaced. The
    // comparison is strict: a glider at 500 needs a total above 500, and one at 0 is not unlocked
    // by distance.
    record.glidersUnlocked = {{0b1}};
    for (const GliderData& glider : GliderDataSet::Instance().data) {
        const auto distance = static_cast<float>(glider.unlockDistance);
        if (distance > 0 && distance < record.travelledDistanceTotal) {
            record.glidersUnlocked.Set(glider.index);
        }
    }
}

}  // namespace

// The award time copies creationDate, which is declared earlier in the struct and therefore
// already set. The skill levels start as zeros, one for each known skill type.
SaveRecord::SaveRecord()
    : creationDate(Time::UtcNow()),
      presentLastAwardedTime(creationDate),
      skillLevels(PlayerSkillSet::Instance().skillTypes.size()) {}

bool SaveRecord::IsSaveGame(ByteView record) {
    BinaryReader input(record);
    return input.Remaining() >= sizeof(MAGIC) && input.Read<uint32_t>() == MAGIC;
}

bool SaveRecord::IsFromNewerVersion(ByteView record) {
    BinaryReader input(record);
    // The magic number and both versions take 4 + 2 * 2 = 8 bytes; anything shorter is no newer
    // save, and nothing is read from it.
    if (input.Remaining() < sizeof(uint32_t) + 2 * sizeof(uint16_t)) return false;
    if (input.Read<uint32_t>() != MAGIC) return false;
    const auto major = input.Read<uint16_t>();
    // The minor version counts only when the major one is equal: 0.14 and 1.0 are newer, 0.13 is
    // not.
    return major > MAJOR_VERSION || (major == MAJOR_VERSION && input.Read<uint16_t>() > CURRENT);
}

std::optional<SaveRecord> SaveRecord::Read(BinaryReader& input) {
    const size_t start = input.Position();
    if (input.Read<uint32_t>() != MAGIC || input.Read<uint16_t>() != MAJOR_VERSION) return {};
    const int layout = input.Read<uint16_t>();
    if (layout > CURRENT) return {};

    SaveRecord record;
    ReadCounters(record, input, layout);
    ReadBelongings(record, input, layout);
    ReadTravel(record, input, layout);
    if (layout >= EGGS) record.eggs = RewardChestManager::Read(input);
    // Has to follow ReadTravel, since it works from the total distance.
    if (layout < BOUGHT_GLIDERS) RebuildGliders(record);
    // The closing magic number shows that the sections were read in step. The tag comes last
    // because its digest runs from the start to the current position, closing number included.
    if (input.Read<uint32_t>() != MAGIC || !RecordTag::Check(input, start)) return {};
    return record;
}

void SaveRecord::Write(BinaryWriter& output) const {
    // The output may already hold other data; the tag covers only what is written from here on.
    const size_t start = output.Data().size();
    output.Write<uint32_t>(MAGIC);
    output.Write<uint16_t>(MAJOR_VERSION);
    output.Write<uint16_t>(CURRENT);
    output.Write<uint32_t>(flags);
    output.Write<int64_t>(creationDate.Ticks());
    output.Write<int32_t>(prizesCollected);
    output.Write<int32_t>(presentsCollected);
    output.Write<int64_t>(presentLastAwardedTime.Ticks());
    output.Write<int32_t>(eggshatched);
    for (const auto counter : COIN_COUNTERS) output.Write<int32_t>(this->*counter);
    output.Write<int32_t>(0);  // Reserved.
    output.Write<int32_t>(characterIndex);
    output.Write<int32_t>(gliderIndex);
    for (const int costume : costumePartsIndex) output.Write<int32_t>(costume);
    // Both sets go out as bare bytes, 32 and then 16, without a count. Their sizes are thus part
    // of the layout.
    output.WriteBytes(costumePartsUnlocked.bytes);
    output.WriteBytes(glidersUnlocked.bytes);
    output.Write<int32_t>(static_cast<int32_t>(skillLevels.size()));
    for (const int level : skillLevels) output.Write<int32_t>(level);
    output.Write<float>(travelledDistanceMax);
    output.Write<float>(travelledDistanceTotal);
    output.Write<int32_t>(tumbleCountTotal);
    RewardChestManager::Instance().Save(output);
    output.Write<uint32_t>(MAGIC);
    RecordTag::Append(output, start);
}

}  // namespace kerfu
