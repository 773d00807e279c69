#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"
#include "screens/frontend/eggs/reward_chest_manager.h"

namespace kerfu {

/// A set of numbered things that the player owns: bit k is bit k % 8 of byte k / 8.
template <size_t Size>
struct UnlockBits {
    /// False beyond the set.
    bool Get(int bit) const {
        return bit >= 0 && static_cast<size_t>(bit) < Size * 8 && (bytes[bit / 8] >> bit % 8 & 1);
    }
    void Set(int bit) { bytes.at(static_cast<size_t>(bit) / 8) |= 1 << bit % 8; }

    std::array<uint8_t, Size> bytes{};
};

/// All that the save file holds, and its format. The defaults are a new player's.
struct SaveRecord {
    SaveRecord();

    /// Any layout up to the current one, with its tag if it has one. Nothing, or a `FormatError`,
    /// for a file to refuse.
    static std::optional<SaveRecord> Read(BinaryReader& input);
    /// The record is a save game of a layout that this version can't read.
    static bool IsFromNewerVersion(ByteView record);
    /// The record starts as a save game of any version does.
    static bool IsSaveGame(ByteView record);
    /// Always in the current layout, with the eggs that the store holds now.
    void Write(BinaryWriter& output) const;

    uint32_t flags = 0;
    DateTime creationDate;
    int prizesCollected = 0;
    int presentsCollected = 0;
    DateTime presentLastAwardedTime;
    int eggshatched = 0;
    int coinsSpentPrizes = 0;
    int coinsSpentProducts = 0;
    int coinsCollectedTotal = 0;
    int coinsByAd = 0;
    int coinsByPresent = 0;
    int coinsByMission = 0;
    int characterIndex = 0;
    int gliderIndex = 0;
    /// The costume worn on each body location.
    std::array<int, 3> costumePartsIndex{};
    UnlockBits<32> costumePartsUnlocked{{0b111}};
    UnlockBits<16> glidersUnlocked{{0b1}};
    std::vector<int> skillLevels;
    float travelledDistanceMax = 0;
    float travelledDistanceTotal = 0;
    int tumbleCountTotal = 0;

    /// As read. They go to the egg store only once the whole file has been accepted.
    std::optional<RewardChestManager::Block> eggs;
};

}  // namespace kerfu
