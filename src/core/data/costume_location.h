#pragma once

#include <array>

namespace kerfu {

/// The three parts of the body that are dressed separately.
enum class CostumeLocation { Head, Chest, Legs };

constexpr std::array<CostumeLocation, 3> COSTUME_LOCATIONS = {
    CostumeLocation::Head, CostumeLocation::Chest, CostumeLocation::Legs};

}  // namespace kerfu
