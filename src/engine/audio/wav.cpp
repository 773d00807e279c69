/*
 * Reads and writes WAV files of 16-bit mono or stereo samples. Both ways of reading go through
 * ReadLayout, which walks the chunks until it meets the samples and reports where they lie. Decode
 * then returns a view into the caller's bytes, so these must outlive the result.
 */
#include "engine/audio/wav.h"

#include <algorithm>

#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"

namespace kerfu {
namespace {

// Read and written as a whole, so field order and sizes are the file's layout: 16 bytes without
// gaps.
struct FormatChunk {
    uint16_t encoding, channels;
    int32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t frameSize, bitsPerSample;
};

constexpr uint16_t PLAIN_PCM = 1;
constexpr uint16_t BITS_PER_SAMPLE = 16;
/// From the end of the file's size field to its first sample.
constexpr size_t HEADER_REST = 36;

bool IsSupported(const FormatChunk& format) {
    return format.encoding == PLAIN_PCM && format.bitsPerSample == BITS_PER_SAMPLE &&
           (format.channels == 1 || format.channels == 2) && format.sampleRate > 0;
}

}  // namespace

Wav Wav::Decode(ByteView file) {
    const Layout layout = ReadLayout(file, file.size());
    return {layout.channels, layout.sampleRate, file.subspan(layout.offset, layout.size)};
}

Wav::Layout Wav::ReadLayout(ByteView head, size_t fileSize) {
    // Cutting the head to the file's size keeps the offset found below from exceeding it, so the
    // subtraction there can't wrap.
    BinaryReader reader(head.first(std::min(head.size(), fileSize)));
    const std::string_view header = AsText(reader.ReadBytes(12));
    if (!header.starts_with("RIFF") || !header.ends_with("WAVE"))
        throw FormatError("not a WAV file");

    FormatChunk format{};
    while (true) {
        const std::string_view name = AsText(reader.ReadBytes(4));
        const auto size = reader.Read<uint32_t>();
        if (name == "data") {
            // Until a format chunk is read the fields are zero, so samples that come before it are
            // refused here.
            if (!IsSupported(format)) throw FormatError("not 16-bit mono or stereo sound");
            const Layout layout{format.channels, format.sampleRate, reader.Position(), size};
            // Samples must be whole frames: in stereo a frame takes 4 bytes, so a size of 10 is
            // refused.
            if (size == 0 || size % (format.channels * sizeof(int16_t)) != 0 ||
                size > fileSize - layout.offset) {
                throw FormatError("the samples are incomplete");
            }
            return layout;
        }
        const ByteView chunk = reader.ReadBytes(size);
        // Any bytes of the chunk beyond the struct are ignored.
        if (name == "fmt ") format = BinaryReader(chunk).Read<FormatChunk>();
        reader.ReadBytes(chunk.size() % 2);  // Chunks start at even offsets.
    }
}

Bytes Wav::Encode() const {
    BinaryWriter writer;
    writer.WriteBytes(AsBytes("RIFF"));
    // The 36 are "WAVE" (4), the format chunk with its header (8 + 16) and the data header (8);
    // 100 bytes of samples give 136.
    writer.Write<uint32_t>(HEADER_REST + samples.size());
    writer.WriteBytes(AsBytes("WAVEfmt "));
    writer.Write<uint32_t>(sizeof(FormatChunk));
    writer.Write<FormatChunk>({PLAIN_PCM, static_cast<uint16_t>(channels), sampleRate,
                               static_cast<uint32_t>(sampleRate * FrameSize()),
                               static_cast<uint16_t>(FrameSize()), BITS_PER_SAMPLE});
    writer.WriteBytes(AsBytes("data"));
    writer.Write<uint32_t>(samples.size());
    writer.WriteBytes(samples);
    return writer.Take();
}

}  // namespace kerfu
