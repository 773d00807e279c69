/*
 * Checks sound playback, the mix and the WAV reader. Playback tests spawn a looping SoundSource
 * and let simulated time run; those that judge loudness call Audio::OpenRecording first, since
 * Listen measures what has been added to the recorded mix. Without a recording, the source's own
 * position is tested instead. The Wav tests encode a tiny file themselves and then cut or damage
 * it.
 */
#include "engine/audio/audio.h"

#include <fmt/core.h>

#include "engine/audio/sound_source.h"
#include "engine/audio/wav.h"
#include "engine/base/binary_reader.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

class AudioTest : public GameTest {
public:
    /// A source that loops four seconds of steady noise.
    static SoundSource* Noise() {
        return Spawn(R"({"SoundSource": {"clip": "Sounds/Loops/Rocket", "loop": true,
                                         "playOnEnable": true}})")
            ->Get<SoundSource>();
    }

    /// The mean level, left and right, of a quarter of a second once the mix has settled.
    static Vec2 Listen() {
        RunFor(0.25f);
        // The size so far, header included, marks where the new sound begins, so the reader below
        // skips all that was mixed before.
        const size_t before = Audio::RecordedWav().size();
        RunFor(0.25f);
        const Bytes wav = Audio::RecordedWav();
        BinaryReader reader(ByteView(wav).subspan(before));
        // A frame is four bytes: a 16-bit sample for the left, then one for the right, which is
        // why side flips between 0 and 1.
        const auto frames = static_cast<float>(reader.Remaining() / 4);
        Vec2 sum(0);
        for (int side = 0; reader.Remaining() > 0; side = 1 - side) {
            sum[side] += std::abs(reader.Read<int16_t>() / 32768.0f);
        }
        return sum / frames;
    }

    static constexpr float SILENT = 0.0005f;
};

TEST_F(AudioTest, WithoutADeviceSourcesKeepTimeByTheirPitch) {
    SoundSource* source = Noise();
    RunFor(5);
    // Five seconds into a four-second loop is second 1 of the next round.
    EXPECT_NEAR(source->Position(), 1, 0.05f);

    source->loop = false;
    source->pitch = 0;
    RunFor(5);
    EXPECT_NEAR(source->Position(), 1, 0.05f);

    // From second 1 at double speed, 1.4 seconds reach 3.8 of 4, and the next 0.2 pass the end.
    source->pitch = 2;
    RunFor(1.4f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->Object()->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, PositionalSoundIsHeardFromItsSideAndFadesWithDistance) {
    Audio::OpenRecording();
    SceneObject* ears = Spawn(R"({"position": [0, 0, 500], "SoundListener": {}})");
    SoundSource* source = Noise();
    source->spatial = true;
    source->Object()->SetPosition({8, 0, 500});
    const Vec2 near = Listen();
    // x is the left side and y the right. The source stands at positive x, to the listener's right
    // until the listener turns round.
    EXPECT_GT(near.y, near.x * 2);

    ears->SetRotation(FromEuler({0, 180, 0}));
    const Vec2 turned = Listen();
    EXPECT_GT(turned.x, turned.y * 2);

    source->Object()->SetPosition({30, 0, 500});
    EXPECT_NEAR(Listen().x, turned.x / 2, turned.x / 8);
    source->Object()->SetPosition({51, 0, 500});
    EXPECT_LT(Listen().x, SILENT);
}

TEST_F(AudioTest, TheMixFollowsMasterVolumePitchAndLifetime) {
    Audio::OpenRecording();
    SoundSource* source = Noise();
    EXPECT_GT(Listen().x, 0.05f);

    Audio::SetMasterVolume(0);
    EXPECT_LT(Listen().x, SILENT);
    Audio::SetMasterVolume(1);

    source->pitch = 0;
    EXPECT_LT(Listen().x, SILENT);
    source->pitch = 1;
    EXPECT_GT(Listen().x, 0.05f);

    source->Object()->Destroy();
    EXPECT_LT(Listen().x, SILENT);
    // Five calls of Listen at half a second each make 2.5 seconds: the recording ran on through
    // the silent ones.
    EXPECT_NEAR(SoundClip(Audio::RecordedWav()).Duration(), 2.5f, 0.05f);
}

TEST_F(AudioTest, AClipUnplayedForAWhileIsLetGoAndReadAgainWhenNextPlayed) {
    Audio::OpenRecording();
    SoundSource* source = Noise();
    const std::shared_ptr<SoundClip> clip = source->clip;
    RunFor(SoundClip::IDLE_SECONDS + 1);
    EXPECT_GT(Listen().x, 0.05f);
    EXPECT_FALSE(clip->IsOnDevice()) << "a loop is read from its file as it plays";

    source->loop = false;
    RunFor(clip->Duration());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Listen().x, SILENT);

    source->Play();
    EXPECT_GT(Listen().x, 0.05f);
    EXPECT_TRUE(clip->IsOnDevice()) << "played once, it is held whole";
    RunFor(clip->Duration());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(clip->IsOnDevice()) << "played a moment ago";
    // The clip ended half a second before the last run did, because Listen had already used that
    // much of it, so this wait passes the idle limit by the same half second.
    RunFor(SoundClip::IDLE_SECONDS);
    EXPECT_FALSE(clip->IsOnDevice()) << "no voice has played it for a while";

    source->Play();
    EXPECT_GT(Listen().x, 0.05f) << "read again from its file";
    EXPECT_TRUE(clip->IsOnDevice());
}

class StreamedLoop : public AudioTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(LongAndShort, StreamedLoop,
                         testing::Values("Music/Loops/Glide", "Sounds/Loops/Rocket"));

TEST_P(StreamedLoop, LoopsWithoutASeamOrEnds) {
    Audio::OpenRecording();
    auto* source = Spawn(fmt::format(R"({{"SoundSource": {{"clip": "{}", "loop": true,
                                                           "playOnEnable": true}}}})",
                                     GetParam()))
                       ->Get<SoundSource>();
    const float duration = source->clip->Duration();
    // Two seconds more than one round, so that the sound from second 1 has a counterpart one round
    // later to be compared with.
    RunFor(duration + 2);

    const Bytes file = Audio::RecordedWav();
    // The decoded mix views the bytes in file, which therefore has to stay alive as long as mix is
    // read.
    const Wav mix = Wav::Decode(file);
    const auto from = [&](double seconds) {
        // Rounds to a whole frame before turning it into bytes, so that left and right stay in
        // step.
        return BinaryReader(
            mix.samples.subspan(std::lround(seconds * mix.sampleRate) * mix.FrameSize()));
    };
    BinaryReader first = from(1);
    BinaryReader second = from(1.0 + duration);
    int64_t level = 0;
    int64_t difference = 0;
    for (int i = 0; i < mix.sampleRate; ++i) {
        const int sample = first.Read<int16_t>();
        level += std::abs(sample);
        difference += std::abs(sample - second.Read<int16_t>());
    }
    // A gap at the seam would shift the later stretch against the first and raise the difference.
    EXPECT_LT(difference, level / 10);

    // The round under way is still played out, so sound goes on until the clip's end.
    source->loop = false;
    EXPECT_GT(Listen().x, SILENT);
    RunFor(duration);
    EXPECT_LT(Listen().x, SILENT);
}

TEST(Wav, RefusesDamagedFiles) {
    const Bytes samples(8, 1);
    const Bytes good = Wav{2, 8000, samples}.Encode();
    EXPECT_EQ(Wav::Decode(good).samples.size(), 8u);

    for (size_t length = 0; length < good.size(); ++length) {
        EXPECT_THROW(Wav::Decode(ByteView(good).first(length)), FormatError) << length;
    }
    // The signature, encoding, channels, bits in a sample, and size of the samples.
    for (const size_t field : {0, 20, 22, 34, 40}) {
        Bytes bad = good;
        // As a size, for example, 3 is not a whole number of the 4-byte frames that two 16-bit
        // channels make.
        bad[field] = 3;
        EXPECT_THROW(Wav::Decode(bad), FormatError) << field;
    }
}

TEST(Wav, FindsItsSamplesFromTheHeadOfItsFile) {
    const Bytes samples(8, 1);
    const Bytes good = Wav{2, 8000, samples}.Encode();
    const Wav whole = Wav::Decode(good);
    // The decoded samples point into good, so the difference is their place in the file.
    const size_t offset = whole.samples.data() - good.data();
    // Any head that holds the chunks before the samples will do, with the samples or without.
    for (const size_t length : {offset, offset + 3, good.size()}) {
        // The file's full size is passed apart from the head, so the layout can be checked without
        // the samples at hand.
        const Wav::Layout layout = Wav::ReadLayout(ByteView(good).first(length), good.size());
        EXPECT_EQ(layout.channels, 2) << length;
        EXPECT_EQ(layout.sampleRate, 8000) << length;
        EXPECT_EQ(layout.offset, offset) << length;
        EXPECT_EQ(layout.size, samples.size()) << length;
    }
    const struct {
        const char* what;
        size_t head;
        size_t fileSize;
    } refused[] = {
        {"a head without the samples' chunk header", offset - 1, good.size()},
        {"a file that ends before its samples do", offset, good.size() - 1},
        {"a file shorter than its head", good.size(), offset},
    };
    for (const auto& [what, head, fileSize] : refused) {
        EXPECT_THROW(Wav::ReadLayout(ByteView(good).first(head), fileSize), FormatError) << what;
    }
}

}  // namespace
}  // namespace kerfu
