/*
 * Encodes one or two channels as a 16-bit PCM WAV file, held in a string. Both overloads pass
 * pointers to their channels to EncodeChannels, which writes the header and then the samples,
 * interleaved frame by frame.
 */
#include <cmath>
#include <stdexcept>

#include "output/formats.h"

namespace kerfu::content {
namespace {

// Writes the lowest byte first, as WAV requires: 44100, or 0xAC44, in 4 bytes becomes 44 AC 00 00.
void Append(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

EncodedFile EncodeChannels(const std::vector<const Sound*>& channels) {
    const size_t frames = channels[0]->samples.size(), frameSize = channels.size() * 2;
    std::string bytes = "RIFF";
    // The size counts what follows this field: 36 bytes of header and then the samples.
    Append(bytes, 36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4);  // size of this chunk
    Append(bytes, 1, 2);   // plain PCM
    Append(bytes, channels.size(), 2);
    Append(bytes, SAMPLE_RATE, 4);
    Append(bytes, SAMPLE_RATE * frameSize, 4);
    Append(bytes, frameSize, 2);
    Append(bytes, 16, 2);  // bits in a sample
    bytes += "data";
    Append(bytes, frames * frameSize, 4);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (const Sound* channel : channels) {
            // The first channel sets the length, so a shorter second one makes this throw.
            const float sample = channel->samples.at(frame);
            // Written as a negation so that NaN, which fails every comparison, is refused too.
            if (!(std::abs(sample) <= 1)) throw std::runtime_error("the sound clips");
            Append(bytes, static_cast<uint16_t>(std::lrint(sample * INT16_MAX)), 2);
        }
    }
    return {".wav", std::move(bytes)};
}

}  // namespace

EncodedFile Encode(const Sound& sound) {
    return EncodeChannels({&sound});
}

EncodedFile Encode(const Stereo& sound) {
    return EncodeChannels({&sound.left, &sound.right});
}

}  // namespace kerfu::content
