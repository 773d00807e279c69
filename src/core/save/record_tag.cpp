/*
 * Guards a record with a marker and a SHA-256 digest written right behind it. Append and Check
 * must be given the same record start, or the digests cover different bytes.
 */
#include "core/save/record_tag.h"

#include <algorithm>

#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"
#include "engine/base/crypto.h"

namespace kerfu {
namespace {

constexpr uint32_t MARKER = 0x5A7E0D16;
constexpr size_t DIGEST_SIZE = 32;

}  // namespace

void RecordTag::Append(BinaryWriter& output, size_t recordStart) {
    // Taken before the marker is written, so that the tag is no part of what it covers.
    const Bytes digest = Sha256(ByteView(output.Data()).subspan(recordStart));
    output.Write<uint32_t>(MARKER);
    output.WriteBytes(digest);
}

bool RecordTag::Check(BinaryReader& input, size_t recordStart) {
    if (input.Remaining() == 0) return true;
    // A tag fills the rest exactly, 4 + 32 = 36 bytes; a cut tag or extra bytes are refused.
    if (input.Remaining() != sizeof(MARKER) + DIGEST_SIZE) return false;
    const Bytes digest = Sha256(input.Since(recordStart));
    if (input.Read<uint32_t>() != MARKER) return false;
    return std::ranges::equal(input.ReadBytes(DIGEST_SIZE), digest);
}

}  // namespace kerfu
