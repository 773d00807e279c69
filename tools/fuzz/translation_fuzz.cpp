// Translation patches. A patch that is read is merged into the packaged table, and each of its
// texts is filled in as a pattern.

#include "fuzz_game.h"
#include "ui/translation/composite_format.h"
#include "ui/translation/translation.h"

using namespace kerfu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame::Start();
    static const Translation::Table PACKAGED = Translation::LoadTranslationTable("de");
    const auto patch = Translation::ParseTable(AsString(data, size));
    if (!patch) return 0;
    Translation::Table table = PACKAGED;
    Translation::UpdateTranslationTable(*patch, table);
    const std::array<FormatArgument, 3> arguments = {"Text", 1234567, -0.125};
    for (const auto& [key, text] : *patch) {
        if (table.at(key) != text) std::abort();
        CompositeFormat(text, arguments, Culture::Of("de"));
    }
    return 0;
}
