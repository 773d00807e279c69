// The missions progress file's record. One that is accepted is written back and read again, and
// must come back the same.

#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"
#include "fuzz_game.h"
#include "missions/missions_user.h"

using namespace kerfu;

namespace {

Bytes Written(const MissionsSystem::User& user) {
    BinaryWriter output;
    user.Save(output);
    return output.Take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame::Start();
    try {
        BinaryReader input(AsView(data, size));
        const MissionsSystem::User user(input, DateTime());
        const Bytes first = Written(user);
        BinaryReader again(first);
        const MissionsSystem::User reread(again, DateTime());
        if (again.Remaining() != 0 || Written(reread) != first) std::abort();
    } catch (const FormatError&) {
        // Refused, as damaged files are.
    }
    return 0;
}
