#pragma once

#include "engine/base/binary_reader.h"
#include "engine/math/vector.h"

namespace kerfu {

/// The interpolation between a replay's samples, and the decoders of its file's encodings, which
/// docs/replays.md lays out. The decoders throw `FormatError` when the data runs out.
class ReplayFunctions {
public:
    struct RotationSample {
        Quat rotation;
        Vec3 angularVelocity;
    };

    static constexpr size_t ROTATION_RECORD_SIZE = 9;

    /// `t` is clamped to 0..1.
    static Vec3 Interpolate(const Vec3& from, const Vec3& to, float t) { return Lerp(from, to, t); }
    static Quat Interpolate(const Quat& from, const Quat& to, float t) { return Lerp(from, to, t); }

    static std::vector<float> DecodeTimestamps(BinaryReader& bin, size_t count);
    static std::vector<Vec3> DecodePositions(BinaryReader& bin, std::span<const float> timestamps);
    static std::vector<Quat> DecodeRotations(BinaryReader& bin, std::span<const float> timestamps);
    static std::vector<Vec3> DecodeVelocities(BinaryReader& bin, size_t count);
    static RotationSample DecodeRotAndAngVel(BinaryReader& bin, const Vec3& min, const Vec3& max);

    /// Refuses infinities and not-a-number, which would poison the physics.
    static float ReadFloat(BinaryReader& bin);
    /// Three floats or, when crushed, three fractions from 0 up to 1.
    static Vec3 ReadVector3(BinaryReader& bin, bool crushed = false);
    static Vec3 ReadVector3(BinaryReader& bin, const Vec3& min, const Vec3& max);
    static Quat ReadQuaternion(BinaryReader& bin, bool bFixedPoint, bool compress);
    static float ReadFixedPoint(BinaryReader& bin);
    static float ReadUnsignedFixedPoint(BinaryReader& bin);
    static Quat FixedToQuaternion(const Vec3& v);

    // Each is a 16-bit count and then the items.
    static void ReadUInt8List(std::vector<int>& items, BinaryReader& bin);
    static void ReadUInt16List(std::vector<int>& items, BinaryReader& bin);
    static void ReadInt16List(std::vector<int>& items, BinaryReader& bin);
    static void ReadFloatList(std::vector<float>& items, BinaryReader& bin);
    static std::vector<float> ReadFloatArray(BinaryReader& bin);
};

}  // namespace kerfu
