#pragma once

#include <memory>
#include <vector>

#include "screens/frontend/eggs/reward_chest.h"

namespace kerfu {

class BinaryReader;
class BinaryWriter;

/// The eggs that the player owns: the daily egg, and those collected in runs.
class RewardChestManager {
public:
    /// The eggs as the save game stores them.
    struct Block {
        RewardChest daily;
        std::vector<RewardChest> collected;
    };

    static RewardChestManager& Instance();

    void AddChest(const std::shared_ptr<RewardChest>& chest);
    /// Raises `onChestRemoved` also for an egg that wasn't there.
    void RemoveChest(const RewardChest& chest);

    void Save(BinaryWriter& writer) const;
    /// Touches no store, so that a refused file leaves nothing behind. Throws `FormatError`.
    static Block Read(BinaryReader& reader);
    void Load(const Block& block);

    static inline Event<const RewardChest&> onChestAdded;
    static inline Event<const RewardChest&> onChestRemoved;

    std::shared_ptr<RewardChest> dailyChest = std::make_shared<RewardChest>(0);
    /// In order of collection.
    std::vector<std::shared_ptr<RewardChest>> chests;
};

}  // namespace kerfu
