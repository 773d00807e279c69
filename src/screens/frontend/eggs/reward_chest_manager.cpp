/*
 * Holds the daily egg and the collected ones, tells listeners of changes and stores the eggs in
 * the save game. Loading takes two steps: Read parses a Block without touching the store, so a
 * FormatError leaves the present eggs as they were, and Load then puts the block in their place.
 * Save and Read must keep the same order: daily egg, count, collected eggs.
 */
#include "screens/frontend/eggs/reward_chest_manager.h"

#include <algorithm>

#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"

namespace kerfu {
namespace {

// Tier 4 bytes, date 8 and status 4, as WriteChestToFile writes them.
constexpr size_t EGG_RECORD_SIZE = 16;

void WriteChestToFile(BinaryWriter& writer, const RewardChest& chest) {
    writer.Write<int32_t>(chest.tier);
    writer.Write<int64_t>(chest.openDate.Ticks());
    writer.Write<int32_t>(static_cast<int32_t>(chest.status));
}

RewardChest ReadChestFromFile(BinaryReader& reader) {
    const auto tier = reader.Read<int32_t>();
    const auto openDate = DateTime::FromTicks(reader.Read<int64_t>());
    const auto status = static_cast<RewardChest::Status>(reader.Read<int32_t>());
    if (tier < 0 || tier >= RewardChest::TIER_COUNT || status < RewardChest::Status::New ||
        status > RewardChest::Status::ReadyToOpen) {
        throw FormatError("an egg's tier or status is out of range");
    }
    return RewardChest(tier, openDate, status);
}

}  // namespace

RewardChestManager& RewardChestManager::Instance() {
    static RewardChestManager store;
    return store;
}

void RewardChestManager::AddChest(const std::shared_ptr<RewardChest>& chest) {
    chests.push_back(chest);
    onChestAdded.Raise(*chest);
}

void RewardChestManager::RemoveChest(const RewardChest& chest) {
    // Holds the egg until the listeners have run, since erasing it may drop the last pointer while
    // `chest` still refers to it.
    std::shared_ptr<RewardChest> keptForListeners;
    const auto found =
        std::ranges::find(chests, &chest, [](const auto& held) { return held.get(); });
    if (found != chests.end()) {
        keptForListeners = *found;
        chests.erase(found);
    }
    onChestRemoved.Raise(chest);
}

void RewardChestManager::Save(BinaryWriter& writer) const {
    WriteChestToFile(writer, *dailyChest);
    writer.Write<int32_t>(static_cast<int32_t>(chests.size()));
    for (const auto& chest : chests) WriteChestToFile(writer, *chest);
}

RewardChestManager::Block RewardChestManager::Read(BinaryReader& reader) {
    Block block{ReadChestFromFile(reader), {}};
    // A negative count is taken as 0.
    const size_t count = reader.CheckCount(std::max(reader.Read<int32_t>(), 0), EGG_RECORD_SIZE);
    for (size_t i = 0; i < count; ++i) block.collected.push_back(ReadChestFromFile(reader));
    return block;
}

void RewardChestManager::Load(const Block& block) {
    chests.clear();
    dailyChest = std::make_shared<RewardChest>(block.daily);
    // AddChest raises `onChestAdded` for each egg, so the daily egg is set first for listeners
    // that call IsDaily.
    for (const RewardChest& chest : block.collected) AddChest(std::make_shared<RewardChest>(chest));
}

}  // namespace kerfu
