// The save game: its record alone, inside an envelope as found, and sealed here so that the record
// is reached through the envelope and the rotation of the files. A record that is accepted is
// written back and read again, and must come back the same.

#include "core/save/game_data.h"
#include "core/save/persist.h"
#include "engine/base/binary_writer.h"
#include "engine/base/files.h"
#include "fuzz_game.h"

using namespace kerfu;

namespace {

Bytes Written() {
    BinaryWriter output;
    GameData::SaveData(output);
    return output.Take();
}

bool Accepts(ByteView record) {
    return Persist::LoadDataFromStream(record, GameData::LoadData, /*encrypted=*/false);
}

void WrittenBackAndReadAgain() {
    const Bytes first = Written();
    if (!Accepts(first) || Written() != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame::Start();
    if (size == 0) return 0;
    const ByteView content = AsView(data, size).subspan(1);
    switch (data[0] % 3) {
        case 0:
            if (Accepts(content)) WrittenBackAndReadAgain();
            break;
        case 1:
            if (Persist::LoadDataFromStream(content, GameData::LoadData, /*encrypted=*/true)) {
                WrittenBackAndReadAgain();
            }
            break;
        default: {
            const std::filesystem::path file = GameData::GetSaveGamePath() + "/savegame.dat";
            if (!Persist::WriteAllBytes(file, content, /*encrypted=*/true)) std::abort();
            if (GameData::Load()) WrittenBackAndReadAgain();
            GameData::TakeLoadNotice();
            std::error_code ignored;
            for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
                if (entry.path().filename().string().starts_with("savegame.")) {
                    std::filesystem::remove(entry, ignored);
                }
            }
        }
    }
    return 0;
}
