/*
 * Draws a random quip for a way to die. The first Get looks up the translation keys of each type
 * and keeps what it finds in a static table; later calls just pick from that table.
 */
#include "gameplay/player/death_messages.h"

#include <fmt/core.h>

#include "engine/base/enum_names.h"
#include "engine/math/random.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

using MessageTable = std::array<std::vector<std::string>, static_cast<size_t>(DeathType::Count)>;

constexpr int MAX_MESSAGES = 20;

std::string_view DeathTypeToString(DeathType type) {
    const bool unnamed =
        type == DeathType::None || type == DeathType::KnockedOut || type == DeathType::Count;
    return unnamed ? "" : EnumName(type);
}

MessageTable Load() {
    MessageTable table;
    for (size_t type = 0; type < table.size(); ++type) {
        for (int number = 1; number <= MAX_MESSAGES; ++number) {
            const auto key = DeathMessages::TranslationKey(static_cast<DeathType>(type), number);
            // Numbers must run without a gap: with 1, 2 and 4 translated, the load stops at 3 and
            // 4 is never found.
            if (!Translation::Has(key)) break;
            table[type].push_back(Translation::Get(key));
        }
    }
    return table;
}

}  // namespace

std::string DeathMessages::Get(DeathType type) {
    static const MessageTable TABLE = Load();
    const auto index = static_cast<size_t>(type);
    // Also catches Count, whose index equals the table's size.
    if (index >= TABLE.size() || TABLE[index].empty()) return "";
    return TABLE[index][Random::Range(0, static_cast<int>(TABLE[index].size()))];
}

std::string DeathMessages::TranslationKey(DeathType type, int number) {
    return fmt::format("deathmessage.{}.{}", DeathTypeToString(type), number);
}

}  // namespace kerfu
