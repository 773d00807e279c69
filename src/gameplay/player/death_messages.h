#pragma once

#include <string>

#include "core/death_type.h"

namespace kerfu {

/// The quips of the game-over screen: up to twenty for each way to die, numbered from 1 in the
/// translation tables.
class DeathMessages {
public:
    /// One at random, in the language of the first call; empty for a type that has none.
    static std::string Get(DeathType type);

    /// Being knocked out has no name of its own: its keys are "deathmessage..1" and so on.
    static std::string TranslationKey(DeathType type, int number);
};

}  // namespace kerfu
