#pragma once

#include <cstddef>

namespace kerfu {

class BinaryReader;
class BinaryWriter;

/// A check that follows a record inside its file, where a reader of the record's own layout never
/// looks: a marker, then the SHA-256 of the record. Files written before it have nothing there and
/// are taken as they are.
class RecordTag {
public:
    /// Tags what `output` received from `recordStart` on.
    static void Append(BinaryWriter& output, size_t recordStart);
    /// False when the record from `recordStart` to here is followed by anything but nothing or its
    /// own tag. Reads the tag.
    static bool Check(BinaryReader& input, size_t recordStart);
};

}  // namespace kerfu
