#pragma once

namespace kerfu {

/// How a run ended.
enum class DeathType { None, Lava, KnockedOut, Drowned, Pit, Impaled, Tornado, Count };

}  // namespace kerfu
