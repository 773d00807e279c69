/*
 * Decodes every WAV file under Sounds and Music and checks its first channel for level, for clicks
 * at the ends and, for music loops, for length. Whether a file is a loop is told by its path,
 * which decides the rule for its ends.
 */
#include "engine/assets/resources.h"
#include "engine/audio/wav.h"
#include "engine/base/binary_reader.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using SoundsTest = GameTest;

/// The first channel, from -1 to 1.
std::vector<float> Samples(const Wav& wav) {
    std::vector<float> samples;
    for (BinaryReader reader(wav.samples); reader.Remaining() > 0;) {
        // Takes a whole frame and reads its first two bytes, so any further channels are passed
        // over.
        samples.push_back(BinaryReader(reader.ReadBytes(wav.FrameSize())).Read<int16_t>() /
                          32768.0f);
    }
    return samples;
}

/// The greatest step between neighbours among the samples at both ends.
float StepNearEnds(const std::vector<float>& samples) {
    float step = 0;
    // Goes 199 steps inward from both ends, so at least 200 samples are needed.
    for (size_t i = 1, last = samples.size() - 1; i < 200; ++i) {
        step = std::max({step, std::abs(samples[i] - samples[i - 1]),
                         std::abs(samples[last - i] - samples[last - i + 1])});
    }
    return step;
}

TEST_F(SoundsTest, NothingClipsOrClicksAndMusicLoopsAreLong) {
    std::vector<std::string> paths = Resources::List("Sounds", ".wav");
    for (const std::string& music : Resources::List("Music", ".wav")) paths.push_back(music);
    ASSERT_FALSE(paths.empty());

    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Bytes file = Resources::ReadBytes(path + ".wav").value();
        const Wav wav = Wav::Decode(file);
        const std::vector<float> samples = Samples(wav);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Allows a peak from 0.25 to 0.95, neither too faint nor at the limit.
        EXPECT_THAT(std::max(highest, -lowest), testing::FloatNear(0.6f, 0.35f));

        if (path.find("/Loops/") != std::string::npos) {
            // On repeating, the last sample is followed by the first, so that jump may hardly
            // exceed the steps around it.
            EXPECT_LE(std::abs(samples.front() - samples.back()), StepNearEnds(samples) * 1.2f);
        } else {
            // A sound played once starts from silence and returns to it, so both ends must be near
            // zero.
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.005f);
        }
        if (path.starts_with("Music/Loops/")) {
            // The division drops the fraction: 29.9 seconds count as 29 and fail.
            EXPECT_GE(samples.size() / wav.sampleRate, 30u);
        }
    }
}

}  // namespace
}  // namespace kerfu
