/*
 * Packs a finished replay into the bytes of a replay file. Body writes the run's contents one
 * after another, and Seal compresses them, puts a plain header in front and a signature behind.
 * Nothing in the body is tagged, so the order and width of the writes are the format, and a
 * changed one shifts all that follows. Many samples are stored as small integers between a minimum
 * and a maximum that are written ahead of them, through the helpers of BodyWriter.
 */
#include "playtest/replay_writer.h"

#include <utility>

#include <zstd.h>

#include "engine/base/binary_writer.h"
#include "engine/base/crypto.h"
#include "engine/math/bounds.h"
#include "replay/brasken_replay.h"
#include "replay/streams/glider_recording_stream.h"
#include "replay/streams/ragdoll_recording_stream.h"
#include "replay/streams/rigid_body_recording_stream.h"

namespace kerfu {
namespace {

using Times = std::vector<float>;
using Turn = ReplayFunctions::RotationSample;

constexpr int COMPRESSION_LEVEL = 19;

template <class Item, class Getter>
auto Gather(const std::vector<Item>& items, Getter getter) {
    std::vector<std::decay_t<std::invoke_result_t<Getter, const Item&>>> gathered;
    for (const Item& item : items) gathered.push_back(std::invoke(getter, item));
    return gathered;
}

Bounds RangeOf(const std::vector<Vec3>& values) {
    Bounds range;
    for (const Vec3& value : values) range.Include(value);
    return range;
}

int Quantise(float value, float min, float max, int steps) {
    // The minimum gives 0 and the maximum gives steps: 0.5 between 0 and 2 in 65535 steps is
    // 16383.75, stored as 16384.
    return RoundToInt(InverseLerp(min, max, value) * static_cast<float>(steps));
}

/// The three numbers that the format keeps of a rotation: those of its spelling with w >= 0.
Vec3 AxisPart(const Quat& rotation) {
    // A rotation and its negative turn alike, so flipping the signs lets a reader recover w as the
    // positive root of 1 - x² - y² - z². From (0, 0.6, 0, -0.8) it keeps (0, -0.6, 0), and w comes
    // back as 0.8.
    return Vec3(rotation.x, rotation.y, rotation.z) * Sign(rotation.w);
}

class BodyWriter : public BinaryWriter {
public:
    template <class Stored>
    void Count(size_t count) {
        // A count too large for its field throws here, where the cast below would wrap it
        // silently: an int16_t count stops at 32767.
        if (!std::in_range<Stored>(count)) throw std::length_error("the run is too long to pack");
        Write<Stored>(static_cast<Stored>(count));
    }

    template <class Stored, class Item>
    void List(const std::vector<Item>& items) {
        Count<uint16_t>(items.size());
        for (const Item item : items) Write<Stored>(static_cast<Stored>(item));
    }

    void Vector(const Vec3& value) { Write<std::array<float, 3>>({value.x, value.y, value.z}); }

    void Range(const Bounds& range) {
        Vector(range.min);
        Vector(range.max);
    }

    void Within(const Vec3& value, const Bounds& range) {
        for (int axis = 0; axis < 3; ++axis) {
            Write<uint16_t>(Quantise(value[axis], range.min[axis], range.max[axis], UINT16_MAX));
        }
    }

    // Stores how far each time strays from even spacing, a narrow range when frames come evenly.
    // For 10, 11 and 14 the span is 4, even spacing adds 0, 2 and 4, and the offsets are 10, 9 and
    // 10; so 9, 4 and 1 go out, then 65535, 0 and 65535. A single time goes out as it is, since
    // its share would be 0 / 0. No count is written, so callers write it first.
    void Timestamps(const Times& times) {
        if (times.size() == 1) return Write<float>(times[0]);
        const float span = times.empty() ? 0 : times.back() - times.front();
        Times offsets;
        for (const float time : times) {
            const float share =
                static_cast<float>(offsets.size()) / static_cast<float>(times.size() - 1);
            offsets.push_back(time - span * share);
        }
        const float start = times.empty() ? 0 : std::ranges::min(offsets);
        const float end = times.empty() ? 0 : std::ranges::max(offsets);
        Vector({start, span, end - start});
        for (const float offset : offsets)
            Write<uint16_t>(Quantise(offset, start, end, UINT16_MAX));
    }

    // Stores the distance from a straight ride between the first and last position, by time. On
    // one axis, 0, 7 and 10 at times 0, 1 and 2 leave offsets 0, 2 and 0. There must be at least
    // one time, and a position for each.
    void Positions(const std::vector<Vec3>& positions, const Times& times) {
        std::vector<Vec3> offsets;
        for (size_t i = 0; i < times.size(); ++i) {
            const float share = InverseLerp(times.front(), times.back(), times[i]);
            offsets.push_back(positions[i] - Lerp(positions.front(), positions.back(), share));
        }
        const Bounds range = RangeOf(offsets);
        Vector(positions.front() + range.min);
        Vector(positions.back() + range.min);
        Vector(range.Size());
        for (const Vec3& offset : offsets) Within(offset, range);
    }

    void Velocities(const std::vector<Vec3>& velocities) {
        const Bounds range = RangeOf(velocities);
        Range(range);
        for (const Vec3& velocity : velocities) Within(velocity, range);
    }

    void TurnRecord(const Turn& turn, const Bounds& spins) {
        std::array<int, 6> fields{};
        for (int axis = 0; axis < 3; ++axis) {
            // Zero falls exactly on 2048, and -1 to 1 fills 1 to 4095, so an unturned axis
            // survives the packing unchanged.
            fields[axis] = 2048 + RoundToInt(AxisPart(turn.rotation)[axis] * 2047);
            fields[3 + axis] =
                Quantise(turn.angularVelocity[axis], spins.min[axis], spins.max[axis], 4095);
        }
        for (size_t i = 0; i < fields.size(); i += 2) {
            // Two 12-bit fields make 24 bits, the first one lowest: 0x123 and 0x456 become
            // 0x456123, written as 0x6123 and 0x45. A whole turn thus takes 9 bytes.
            const int word = fields[i] | fields[i + 1] << 12;
            Write<uint16_t>(word & 0xFFFF);
            Write<uint8_t>(word >> 16);
        }
    }

    /// Gives the times of the stream's samples.
    Times StreamHead(const BaseRecordingStream& stream) {
        Write<uint16_t>(BaseRecordingStream::SAVE_FILE_VERSION);
        List<uint16_t>(stream.startStopFrames);
        return stream.GetLocalTimestamps();
    }

    void Stream(const RagdollRecordingStream& stream) {
        using Frame = RagdollRecordingStream::RagdollFrame;
        const Times times = StreamHead(stream);
        if (times.empty()) return;
        // Limbs and final velocities are all scaled by this one range, so it must take in both
        // before it is written.
        Bounds spins = RangeOf(stream.ragdollFinalVelocities);
        for (const Frame& frame : stream.frames) {
            spins.Include(RangeOf(Gather(frame.limbs, &Turn::angularVelocity)));
        }
        Range(spins);
        Count<uint16_t>(stream.ragdollFinalVelocities.size());
        Positions(Gather(stream.frames, &Frame::rootBonePosition), times);
        Velocities(Gather(stream.frames, &Frame::rootBoneVelocity));
        for (const Frame& frame : stream.frames) {
            for (const Turn& limb : frame.limbs) TurnRecord(limb, spins);
        }
        for (const Vec3& velocity : stream.ragdollFinalVelocities) Within(velocity, spins);
    }

    void Stream(const RigidBodyRecordingStream& stream) {
        using Frame = RigidBodyRecordingStream::RigidBodyFrame;
        const Times times = StreamHead(stream);
        if (times.empty()) return;
        Positions(Gather(stream.frames, &Frame::position), times);
        Velocities(Gather(stream.frames, &Frame::velocity));
        const Bounds spins = RangeOf(Gather(stream.frames, &Frame::angularVelocity));
        Range(spins);
        for (const Frame& frame : stream.frames)
            TurnRecord({frame.rotation, frame.angularVelocity}, spins);
    }

    void Stream(const GliderRecordingStream& stream) {
        using Frame = GliderRecordingStream::GliderFrame;
        const Times times = StreamHead(stream);
        if (times.empty()) return;
        Positions(Gather(stream.frames, &Frame::position), times);
        Positions(Gather(Gather(stream.frames, &Frame::rotation), AxisPart), times);
        Velocities(Gather(stream.frames, &Frame::velocity));
        List<float>(Gather(stream.frames, &Frame::steering));
        List<float>(Gather(stream.frames, &Frame::pilotY));
    }

    void World(const WorldBuilderRecordingInfo& world) {
        Write<uint16_t>(WorldBuilderRecordingInfo::SAVE_FILE_VERSION);
        Write<int32_t>(world.seed);
        WriteString(world.rulesHash);
        WriteString(world.propRulesHash);
        // The flag tells a reader whether a distance follows; a negative one is left out.
        Write<bool>(world.maxZDistance >= 0);
        if (world.maxZDistance >= 0) Write<float>(world.maxZDistance);
    }

    /// The format has room for neither the sign of an effect's rotation nor a real velocity.
    void Effects(const std::vector<FxRecordingSystem::FxItem>& items) {
        Write<uint16_t>(FxRecordingSystem::VERSION);
        Count<int16_t>(items.size());
        // Timestamps writes three floats even for an empty list, so a list of none has to end at
        // its count.
        if (items.empty()) return;
        Timestamps(Gather(items, &FxRecordingSystem::FxItem::timestamp));
        for (const auto& item : items) {
            Write<uint8_t>(item.type);
            Vector(item.position);
            Within(AxisPart(item.rotation), {Vec3(0), Vec3(1)});
            Write<bool>(false);
        }
    }

    void Pickups(const PickupRecordingSystem& pickups) {
        Write<uint16_t>(PickupRecordingSystem::VERSION);
        List<uint8_t>(pickups.pickupsOnField.values);
        Count<uint16_t>(pickups.pickupsClaimed.size());
        if (pickups.pickupsClaimed.empty()) return;
        Timestamps(Gather(pickups.pickupsClaimed, &PickupRecordingSystem::PickupItem::timestamp));
        for (const auto& item : pickups.pickupsClaimed) {
            Write<uint8_t>(item.pickupIndex);
            Write<float>(item.duration);
        }
    }
};

}  // namespace

Bytes ReplayWriter::Body(const BraskenReplay& replay) {
    BodyWriter out;
    out.Write<bool>(replay.bBigHead);
    out.Count<int16_t>(replay.frameTimestamps.size());
    out.Write<float>(replay.deathTimestamp);
    out.World(replay.worldBuilderInfo);
    out.List<int16_t>(replay.eggTiersOnField.values);
    // The count is repeated here, as Timestamps puts none in front of its times.
    out.Count<int16_t>(replay.frameTimestamps.size());
    out.Timestamps(replay.frameTimestamps);
    out.Stream(*replay.ragdollRecorder);
    out.Stream(*replay.tuckedRecorder);
    out.Stream(*replay.gliderRecorder);
    out.Effects(replay.fx->items);
    out.Pickups(*replay.pickups);
    return out.Take();
}

Bytes ReplayWriter::Seal(const BraskenReplay& replay, ByteView body) {
    // The bound is the largest size that the body can take when compressed, so the output can't
    // run out of room; the resize then trims it to what was used.
    Bytes compressed(ZSTD_compressBound(body.size()));
    compressed.resize(ZSTD_compress(compressed.data(), compressed.size(), body.data(), body.size(),
                                    COMPRESSION_LEVEL));
    BinaryWriter out;
    out.Write<uint32_t>(0);
    out.Write<uint16_t>(BraskenReplay::VERSION_MAJOR);
    out.Write<uint16_t>(BraskenReplay::VERSION_MINOR);
    out.Write<float>(replay.distance);
    out.Write<uint32_t>(0);
    out.Write<uint16_t>(static_cast<uint16_t>(replay.deathType));
    out.WriteString(replay.deathMsg);
    out.WriteBytes(compressed);
    out.Write<uint32_t>(BraskenReplay::MAGIC_NONCE);
    // Signs all that is written so far, nonce included, so it has to come last, and a later change
    // to any header field needs a new seal.
    out.WriteBytes(HmacSha256(BaseReplay::GetCryptoKey(), out.Data()));
    return out.Take();
}

}  // namespace kerfu
