/*
 * Unpacks the number encodings of a replay file into floats, vectors and quaternions, reading
 * forward through the caller's reader. Plain floats go through one range check, while packed
 * values are whole steps that get scaled by a range read beforehand or passed in. Rotations travel
 * as three components, and the fourth is rebuilt from unit length. Nothing here seeks back, so
 * calls must follow the order in which the data lies.
 */
#include "replay/file/replay_functions.h"

namespace kerfu {
namespace {

// The largest step, not the number of steps, so that a stored 65535 lands on the far end of a
// range.
constexpr float FULL_16_BITS = 65535;
constexpr float FULL_12_BITS = 4095;
constexpr size_t QUANTISED_VECTOR_SIZE = 6;

// Far beyond any run, and small enough that no decoder's arithmetic overflows.
constexpr float LARGEST_NUMBER = 1e9f;

// Gives raw steps from 0 to 65535 on each axis; the caller multiplies them by the size of a step.
Vec3 ReadQuantised(BinaryReader& bin) {
    const auto steps = bin.Read<std::array<uint16_t, 3>>();
    return Vec3(steps[0], steps[1], steps[2]);
}

template <class Stored>
void ReadList(std::vector<int>& items, BinaryReader& bin) {
    // Items are appended, so whatever the list held before stays in front.
    for (size_t left = bin.ReadCount<uint16_t>(sizeof(Stored)); left > 0; --left) {
        items.push_back(bin.Read<Stored>());
    }
}

}  // namespace

std::vector<float> ReplayFunctions::DecodeTimestamps(BinaryReader& bin, size_t count) {
    // A lone timestamp is a bare float without a header. Taking it here also keeps count - 1 from
    // being a zero divisor below.
    if (count == 1) return {ReadFloat(bin)};
    const Vec3 header = ReadVector3(bin);
    const float start = header.x;
    const float span = header.y;
    const float jitter = header.z;
    std::vector<float> timestamps(bin.CheckCount(static_cast<int64_t>(count), sizeof(uint16_t)));
    for (size_t i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count - 1);
        // Times are evenly spaced, plus a stored offset. With start 0, span 10, jitter 0.1 and 11
        // items, item 5 has share 0.5, and a stored 65535 makes it 5.1.
        timestamps[i] = start + span * share + jitter / FULL_16_BITS * bin.Read<uint16_t>();
    }
    return timestamps;
}

std::vector<Vec3> ReplayFunctions::DecodePositions(BinaryReader& bin,
                                                   std::span<const float> timestamps) {
    // These three vectors are read even when there are no timestamps.
    const Vec3 from = ReadVector3(bin);
    const Vec3 to = ReadVector3(bin);
    const Vec3 step = ReadVector3(bin) / FULL_16_BITS;
    std::vector<Vec3> positions;
    for (const float time : timestamps) {
        const float share = InverseLerp(timestamps.front(), timestamps.back(), time);
        // Each position is an offset from the straight line between the end points, taken at its
        // time. On one axis, from 0 to 10 at half time with a range of 1, a stored 65535 gives 5 +
        // 1 = 6.
        positions.push_back(Lerp(from, to, share) + step * ReadQuantised(bin));
    }
    return positions;
}

std::vector<Quat> ReplayFunctions::DecodeRotations(BinaryReader& bin,
                                                   std::span<const float> timestamps) {
    std::vector<Quat> rotations;
    // The x, y and z of the quaternions are packed just as positions are.
    for (const Vec3& axis : DecodePositions(bin, timestamps)) {
        rotations.push_back(FixedToQuaternion(axis));
    }
    return rotations;
}

std::vector<Vec3> ReplayFunctions::DecodeVelocities(BinaryReader& bin, size_t count) {
    const Vec3 min = ReadVector3(bin);
    // The second vector is the maximum, unlike in DecodePositions, whose third vector is already a
    // range.
    const Vec3 step = (ReadVector3(bin) - min) / FULL_16_BITS;
    std::vector<Vec3> velocities(
        bin.CheckCount(static_cast<int64_t>(count), QUANTISED_VECTOR_SIZE));
    for (Vec3& velocity : velocities) velocity = min + step * ReadQuantised(bin);
    return velocities;
}

// Reads nine bytes as three groups of two 12-bit numbers: the low one belongs to the rotation, the
// high one to the angular velocity on the same axis.
ReplayFunctions::RotationSample ReplayFunctions::DecodeRotAndAngVel(BinaryReader& bin,
                                                                    const Vec3& min,
                                                                    const Vec3& max) {
    std::array<float, 6> fields{};
    for (size_t i = 0; i < fields.size(); i += 2) {
        const ByteView bytes = bin.ReadBytes(3);
        // The lowest byte comes first. Bytes 0x34, 0x12, 0xAB make 0xAB1234, which splits into
        // 0x234 and 0xAB1.
        const uint32_t word = bytes[0] | bytes[1] << 8 | bytes[2] << 16;
        fields[i] = static_cast<float>(word & 0xFFF);
        fields[i + 1] = static_cast<float>(word >> 12);
    }
    // For the rotation 2048 means 0 and 4095 means 1, while 0 falls just below -1. For the angular
    // velocity 0 gives min and 4095 gives max.
    return {FixedToQuaternion((Vec3(fields[0], fields[1], fields[2]) - 2048.0f) / 2047.0f),
            min + (max - min) * Vec3(fields[3], fields[4], fields[5]) / FULL_12_BITS};
}

float ReplayFunctions::ReadFloat(BinaryReader& bin) {
    const auto value = bin.Read<float>();
    // The test is negated because comparisons with not-a-number are false; asking for a greater
    // value instead would let it through.
    if (!(std::abs(value) <= LARGEST_NUMBER)) throw FormatError("a number is out of range");
    return value;
}

Vec3 ReplayFunctions::ReadVector3(BinaryReader& bin, bool crushed) {
    Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        vector[axis] = crushed ? ReadUnsignedFixedPoint(bin) : ReadFloat(bin);
    }
    return vector;
}

Vec3 ReplayFunctions::ReadVector3(BinaryReader& bin, const Vec3& min, const Vec3& max) {
    // With min -2 and max 2, a stored 32768 is the fraction 0.5 and gives 0.
    return min + (max - min) * ReadVector3(bin, true);
}

Quat ReplayFunctions::ReadQuaternion(BinaryReader& bin, bool bFixedPoint, bool compress) {
    if (compress) return FixedToQuaternion(ReadVector3(bin, bFixedPoint));
    Vec4 parts;
    for (int i = 0; i < 4; ++i) parts[i] = bFixedPoint ? ReadFixedPoint(bin) : ReadFloat(bin);
    // The file holds w last, but the constructor takes it first.
    return {parts.w, parts.x, parts.y, parts.z};
}

// Covers -1 up to just below 1: a stored 16384 gives 0.5.
float ReplayFunctions::ReadFixedPoint(BinaryReader& bin) {
    return bin.Read<int16_t>() * 0x1p-15f;
}

float ReplayFunctions::ReadUnsignedFixedPoint(BinaryReader& bin) {
    return bin.Read<uint16_t>() * 0x1p-16f;
}

Quat ReplayFunctions::FixedToQuaternion(const Vec3& v) {
    // Taking w as positive loses nothing, since q and -q are the same turn: x = 0.6 alone gives w
    // = 0.8. Rounding can push the length of v past 1, and the clamp then keeps the root from
    // being not-a-number.
    return {std::sqrt(std::max(0.0f, 1 - LengthSquared(v))), v};
}

void ReplayFunctions::ReadUInt8List(std::vector<int>& items, BinaryReader& bin) {
    ReadList<uint8_t>(items, bin);
}

void ReplayFunctions::ReadUInt16List(std::vector<int>& items, BinaryReader& bin) {
    ReadList<uint16_t>(items, bin);
}

void ReplayFunctions::ReadInt16List(std::vector<int>& items, BinaryReader& bin) {
    ReadList<int16_t>(items, bin);
}

void ReplayFunctions::ReadFloatList(std::vector<float>& items, BinaryReader& bin) {
    for (size_t left = bin.ReadCount<uint16_t>(sizeof(float)); left > 0; --left) {
        items.push_back(ReadFloat(bin));
    }
}

std::vector<float> ReplayFunctions::ReadFloatArray(BinaryReader& bin) {
    std::vector<float> items;
    ReadFloatList(items, bin);
    return items;
}

}  // namespace kerfu
