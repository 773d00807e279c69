/*
 * Holds the replay reader to a body written byte by byte, then feeds it damaged files, and finally
 * checks the timing of recording and playback. Where the damage is done decides what it tests:
 * after sealing, the signature catches it; before sealing, it reaches the decoder of the body; and
 * when the finished file is changed and signed again, it reaches the decompression. The timeline
 * test uses no file, but a stream that notes the calls it gets.
 */
#include "engine/base/binary_writer.h"
#include "engine/base/crypto.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/math/random.h"
#include "playtest/replay_writer.h"
#include "replay/brasken_replay.h"
#include "replay/streams/glider_recording_stream.h"
#include "replay/streams/ragdoll_recording_stream.h"
#include "replay/streams/rigid_body_recording_stream.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using testing::ElementsAre;

class ReplayFileTest : public GameTest {
protected:
    /// Three frames, with the doll in the first two and the ball in the last two, spelled out byte
    /// by byte so that the reader is held to the format rather than to the writer.
    static Bytes HandBuiltBody(int limbCount = 15) {
        BinaryWriter out;
        const auto shorts = [&](std::initializer_list<int> values) {
            for (const int value : values) out.Write<uint16_t>(value);
        };
        const auto floats = [&](std::initializer_list<float> values) {
            for (const float value : values) out.Write<float>(value);
        };
        const auto twoFramesOfMotion = [&] {
            // A position is a point on the line from the first vector to the second, plus a share
            // of the third. In the last frame x is 10 + 2 * 65535 / 65535 = 12, while y and z stay
            // at 20 and 30. Velocities instead span the range between two bounds, so 65535 gives
            // the upper one, 1.
            floats({0, 0, 0, 10, 20, 30, 2, 2, 2});
            shorts({0, 0, 0, 65535, 0, 0});
            floats({-1, -1, -1, 1, 1, 1});
            shorts({0, 0, 0, 65535, 65535, 65535});
        };
        out.Write<bool>(false);
        shorts({99});
        floats({2.75f});
        shorts({1, 42, 0});
        out.WriteString("rules");
        out.WriteString("props");
        shorts({2, 2, 0});

        shorts({3});
        // Timestamps work the same way: they start at 1, spread evenly over 2 and add a share of
        // 0.5. The middle one is 1 + 1 + 0.5 = 2.5.
        floats({1, 2, 0.5f});
        shorts({0, 65535, 0});

        // The last two numbers are the span, whose end is exclusive: 0 to 2 is the first two of
        // the three frames, and the ball's 1 to 3 the last two.
        shorts({1, 2, 0, 2});
        floats({-4, -4, -4, 4, 4, 4});
        shorts({limbCount});
        twoFramesOfMotion();
        out.WriteBytes(Bytes(2 * limbCount * 9, 0));
        // Final velocities use the range of -4 to 4 given above: 32768 is its middle, about 0,
        // then 0 gives -4 and 49152 about 2.
        for (int limb = 0; limb < limbCount; ++limb) shorts({32768, 0, 49152});

        shorts({1, 2, 1, 3});
        twoFramesOfMotion();
        floats({0, 0, 0, 9, 9, 9});
        for (int frame = 0; frame < 2; ++frame) {
            out.WriteBytes(Bytes{0x00, 0x08, 0x80, 0x00, 0xF8, 0xFF, 0, 0, 0});
        }

        shorts({1, 0});  // No glide.
        shorts({1, 0});  // No effects.
        // Two pickups share one 16-bit number, low byte first, so 0x0300 is read as 0 and 3. One
        // claimed pickup follows, with a duration of 15.
        shorts({1, 2, 0x0300, 1});
        floats({1.5f});
        out.Write<uint8_t>(1);
        floats({15});
        return out.Take();
    }

    static Bytes Signed(const Bytes& body) {
        BraskenReplay header;
        header.distance = 123;
        header.deathType = DeathType::Pit;
        header.deathMsg = "Oops";
        return ReplayWriter::Seal(header, body);
    }

    static bool Loads(const Bytes& file) { return BraskenReplay().LoadDataFromMemory(file, false); }
};

TEST_F(ReplayFileTest, AHandBuiltFileDecodesToKnownValuesAndPacksAgain) {
    BraskenReplay read;
    ASSERT_TRUE(read.LoadDataFromMemory(Signed(HandBuiltBody()), false));
    // What the writer packs has to read back to the same values, so the checks below run on both
    // replays.
    BraskenReplay repacked;
    ASSERT_TRUE(repacked.LoadDataFromMemory(ReplayWriter::Pack(read), false));

    for (BraskenReplay* replay : {&read, &repacked}) {
        EXPECT_THAT(replay->frameTimestamps, ElementsAre(1, 2.5f, 3));
        EXPECT_EQ(replay->deathMsg, "Oops");
        EXPECT_EQ(replay->worldBuilderInfo.seed, 42);
        EXPECT_EQ(replay->worldBuilderInfo.propRulesHash, "props");
        EXPECT_THAT(replay->eggTiersOnField.values, ElementsAre(2, 0));
        EXPECT_THAT(replay->pickups->pickupsOnField.values, ElementsAre(0, 3));
        EXPECT_EQ(replay->pickups->pickupsClaimed.at(0).duration, 15);

        const auto& doll = replay->ragdollRecorder->frames.at(1);
        EXPECT_LT(glm::distance(doll.rootBonePosition, Vec3(12, 20, 30)), 1e-4f);
        EXPECT_LT(glm::distance(doll.rootBoneVelocity, Vec3(1)), 1e-4f);
        EXPECT_EQ(doll.limbs.at(14).angularVelocity, Vec3(-4));
        EXPECT_LT(
            glm::distance(replay->ragdollRecorder->ragdollFinalVelocities.at(0), Vec3(0, -4, 2)),
            1e-3f);

        const auto& ball = replay->tuckedRecorder->frames.at(0);
        EXPECT_EQ(ball.rotation, Quat());
        EXPECT_EQ(ball.angularVelocity, Vec3(9, 0, 0));
    }
}

TEST_F(ReplayFileTest, AnyChangedOrMissingByteFailsTheLoadButNotTheHeader) {
    const Bytes good = Signed(HandBuiltBody());
    // One flipped bit at each position, and each length short of the whole, starting with an empty
    // file.
    for (size_t i = 0; i < good.size(); ++i) {
        Bytes flipped = good;
        flipped[i] ^= 0x10;
        EXPECT_FALSE(Loads(flipped)) << i;
        EXPECT_FALSE(Loads(Bytes(good.begin(), good.begin() + i))) << i;
    }
    // This body is consistent in itself and properly signed, so it is the limb count that gets it
    // refused.
    EXPECT_FALSE(Loads(Signed(HandBuiltBody(/*limbCount=*/14))));

    BraskenReplay header;
    // The header takes 23 bytes here, so 30 are enough for it. The signature at the end of the
    // file is not needed for a header-only load.
    EXPECT_TRUE(header.LoadDataFromMemory(ByteView(good).first(30), true));
    EXPECT_TRUE(header.IsHeaderOnly());
    EXPECT_EQ(header.distance, 123);
}

TEST_F(ReplayFileTest, SignedNonsenseIsRefusedOrReadConsistently) {
    Log::SetLevel(LogLevel::Error);
    int refused = 0;
    for (int round = 0; round < 1500; ++round) {
        Bytes body = HandBuiltBody();
        for (int change = Random::Range(1, 4); change > 0; --change) {
            // Range excludes its upper bound, so the index stays inside the body and the value
            // fits a byte.
            body[Random::Range(0, static_cast<int>(body.size()))] = Random::Range(0, 256);
        }
        BraskenReplay replay;
        if (!replay.LoadDataFromMemory(Signed(body), false)) {
            ++refused;
            continue;
        }
        ASSERT_EQ(replay.ragdollRecorder->frames.size(),
                  replay.ragdollRecorder->GetLocalTimestamps().size());
        for (const auto& frame : replay.tuckedRecorder->frames) {
            // Scaled down first because length squares its input: 1e20 is finite, but its square
            // does not fit a float.
            ASSERT_TRUE(std::isfinite(glm::length(frame.position / 1e6f)));
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(ReplayFileTest, ASignedFileWhoseCompressedBodyIsNonsenseIsRefusedWithoutAHugeBuffer) {
    Log::SetLevel(LogLevel::Error);
    const Bytes good = Signed(HandBuiltBody());
    // The header: two u32, two u16, an f32, a u16 and the message "Oops" with its length.
    constexpr int BODY_START = 4 + 2 + 2 + 4 + 4 + 2 + 1 + 4;
    const int bodyEnd = static_cast<int>(good.size()) - 36;
    const auto resigned = [](Bytes file) {
        // The signature is the last 32 bytes and covers everything in front of them, so it is
        // computed last.
        const Bytes mac =
            HmacSha256(BaseReplay::GetCryptoKey(), ByteView(file).first(file.size() - 32));
        std::ranges::copy(mac, file.end() - 32);
        return file;
    };
    // Shows that signing again yields a valid file; otherwise the refusals below could be due to a
    // bad signature.
    ASSERT_TRUE(Loads(resigned(good)));

    // A frame that claims a gigabyte of content, and one that does not say how much it holds. A
    // buffer of the claimed size would be caught by the sanitized build with a cap on allocations.
    for (const uint64_t declared : {uint64_t{1} << 30, ~uint64_t{0}}) {
        BinaryWriter frame;
        frame.Write<uint32_t>(0xFD2FB528);
        // The value with all bits set stands for "no size declared": it selects the other
        // descriptor, and the size is left out.
        frame.Write<uint8_t>(declared == ~uint64_t{0} ? 0x00 : 0xE0);
        if (declared != ~uint64_t{0}) frame.Write<uint64_t>(declared);
        frame.Write<uint8_t>(0);
        frame.WriteBytes(Bytes(8, 0x55));
        Bytes file(good.begin(), good.begin() + BODY_START);
        for (const uint8_t byte : frame.Take()) file.push_back(byte);
        file.insert(file.end(), good.end() - 36, good.end());
        EXPECT_FALSE(Loads(resigned(file))) << declared;
    }

    for (int round = 0; round < 1500; ++round) {
        Bytes file = good;
        for (int change = Random::Range(1, 4); change > 0; --change) {
            file[Random::Range(BODY_START, bodyEnd)] = Random::Range(0, 256);
        }
        // Whatever it says, it is read or refused, and never brings the game down.
        BraskenReplay().LoadDataFromMemory(resigned(file), false);
    }
}

/// Notes what playback does with it.
class NotingStream : public BaseRecordingStream {
public:
    NotingStream() {
        OnStarted = [this] { notes += '('; };
        OnFinished = [this] { notes += ')'; };
    }

    std::string notes;

private:
    void AddSample() override {}
    void Interpolate(size_t sample, float) override {
        const char digit = static_cast<char>('0' + sample);
        // Playback stays on a sample for several updates, so repeats are dropped. One digit is
        // enough for fewer than ten samples.
        if (!notes.ends_with(digit)) notes += digit;
    }
};

using TimelineTest = GameTest;

TEST_F(TimelineTest, FramesFollowTheScaledClockAndSpansPlayInOrder) {
    BaseReplay replay;
    NotingStream* stream = replay.AddRecorder(std::make_unique<NotingStream>());
    const auto run = [&](int updates) {
        for (int i = 0; i < updates; ++i) {
            Frames(1, 1.0f / 64);
            replay.Update();
        }
    };
    replay.state = BaseReplay::State::RECORDING;
    replay.Start(0);
    // The updates add up to 64, one second in steps that a float holds exactly, and yield ten
    // frames.
    for (const auto& [updates, isOn] :
         {std::pair(21, true), {14, false}, {7, true}, {7, false}, {15, true}}) {
        isOn ? stream->StartRecording() : stream->EndRecording();
        run(updates);
    }
    stream->EndRecording();
    EXPECT_EQ(replay.FrameCount(), 10);
    // At a time scale of zero the updates go on, but the clock stands still and no frame is due.
    Time::SetScale(0);
    run(64);
    EXPECT_EQ(replay.FrameCount(), 10);
    Time::SetScale(1);

    int completions = 0;
    const Subscription listener = replay.onAfterPlaybackComplete.Subscribe([&] { ++completions; });
    for (int round = 0; round < 2; ++round) {
        replay.Reset();
        replay.state = BaseReplay::State::PLAYBACK;
        replay.Start(0);
        run(100);
        // The first span holds samples 0 to 2, thus the intervals 0 and 1. The short one holds
        // sample 3 alone, with nothing to interpolate towards, and leaves no trace. The last holds
        // 4 to 6. Emptying the notes lets the second round be judged by itself.
        EXPECT_EQ(std::exchange(stream->notes, ""), "(01)(45)");
    }
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace kerfu
