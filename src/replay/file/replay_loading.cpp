/*
 * Loads a replay from a resource or from memory. The file is a header, a compressed body, a short
 * footer and a digest, and LoadFile takes them in that order, leaving the contents of each part to
 * the virtual Load methods. Format errors end as a logged false.
 */
#include "engine/assets/resources.h"
#include "engine/base/crypto.h"
#include "online/analytics/analytics.h"
#include "platform/settings.h"
#include "replay/file/marlok_compression.h"
#include "replay/file/replay_functions.h"
#include "replay/timeline/base_replay.h"

namespace kerfu {
namespace {

constexpr size_t DIGEST_SIZE = 32;
constexpr size_t FOOTER_SIZE = sizeof(uint32_t) + DIGEST_SIZE;

}  // namespace

bool BaseReplay::LoadDataFromResources(const std::string& filePath, bool loadHeaderOnly) {
    const auto file = Resources::ReadBytes(filePath + ".replay");
    return file && LoadDataFromMemory(*file, loadHeaderOnly);
}

// Turns only FormatError into false; other exceptions pass on to the caller.
bool BaseReplay::LoadDataFromMemory(ByteView buffer, bool loadHeaderOnly) {
    try {
        return LoadFile(buffer, loadHeaderOnly);
    } catch (const FormatError& error) {
        Analytics::LogException(error, false);
        return false;
    }
}

bool BaseReplay::LoadFile(ByteView file, bool loadHeaderOnly) {
    BinaryReader input(file);
    if (!LoadHeader(input)) return false;
    isHeaderOnly = loadHeaderOnly;
    if (loadHeaderOnly) return true;

    if (input.Remaining() < FOOTER_SIZE) throw FormatError("the replay has no footer");
    // The body is whatever lies between header and footer: of 1000 bytes left, 964. The check
    // above keeps this unsigned subtraction from wrapping round.
    const ByteView compressed = input.ReadBytes(input.Remaining() - FOOTER_SIZE);
    // Nothing is decompressed or parsed before the file is known to be ours.
    if (!LoadFooter(input)) return false;
    // The digest covers the header, the compressed body and the footer's first four bytes, that
    // is, all but itself.
    const Bytes digest = HmacSha256(GetCryptoKey(), file.first(file.size() - DIGEST_SIZE));
    if (!EqualInConstantTime(digest, file.last(DIGEST_SIZE))) return false;

    const Bytes body = MarlokCompression::Decompress(compressed);
    BinaryReader bodyReader(body);
    return LoadData(bodyReader);
}

void BaseReplay::ReadTimeStamps(BinaryReader& bin) {
    // Replaces the old times. The count is a signed 16-bit number, so a file holds at most 32767
    // frames.
    frameTimestamps =
        ReplayFunctions::DecodeTimestamps(bin, bin.ReadCount<int16_t>(sizeof(uint16_t)));
}

Bytes BaseReplay::GetCryptoKey() {
    return Settings::GetMaskedKey("replayKey");
}

}  // namespace kerfu
