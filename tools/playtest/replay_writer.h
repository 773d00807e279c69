#pragma once

#include "engine/base/bytes.h"

namespace kerfu {

class BraskenReplay;

/// Writes the replay files that the game only reads; docs/replays.md lays the format out. The
/// replay's recording must have ended.
class ReplayWriter {
public:
    static Bytes Pack(const BraskenReplay& replay) { return Seal(replay, Body(replay)); }

    static Bytes Body(const BraskenReplay& replay);
    /// Puts the replay's header before a body, compresses it, and signs the whole.
    static Bytes Seal(const BraskenReplay& replay, ByteView body);
};

}  // namespace kerfu
