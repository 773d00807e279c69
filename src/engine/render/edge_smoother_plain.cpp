// The rows' arithmetic one pixel at a time, for any processor.
#include "engine/render/edge_smoother_rows.h"

namespace kerfu::smoothing {
namespace {

struct PlainLanes {
    static constexpr int COUNT = 1;
    static constexpr unsigned ALL = 1;
    using Ints = uint32_t;
    using Floats = float;
    using Weights = int;

    static Ints Load(const int32_t* at) { return static_cast<Ints>(*at); }
    static void Store(int32_t* at, Ints value) { *at = static_cast<int32_t>(value); }
    static Ints LoadPixels(const uint8_t* at) {
        Ints pixel = 0;
        std::memcpy(&pixel, at, 4);
        return pixel;
    }
    static void StorePixels(uint8_t* at, Ints pixel) { std::memcpy(at, &pixel, 4); }
    static Weights BrightnessWeights(int redIndex) { return redIndex; }
    static Ints Brightness(Ints pixel, Weights redIndex) {
        const auto channel = [pixel](int index) { return (pixel >> (8 * index)) & 255; };
        return 299 * channel(redIndex) + 587 * channel(1) + 114 * channel(2 - redIndex);
    }
    static unsigned Equal(Ints a, Ints b) { return a == b; }
    static Ints Add(Ints a, Ints b) { return a + b; }
    static Ints Sub(Ints a, Ints b) { return a - b; }
    static Floats ToFloats(Ints value) { return static_cast<float>(static_cast<int32_t>(value)); }
    static Floats Set(float value) { return value; }
    static Floats Plus(Floats a, Floats b) { return a + b; }
    static Floats Minus(Floats a, Floats b) { return a - b; }
    static Floats Times(Floats a, Floats b) { return a * b; }
    static Floats Divide(Floats a, Floats b) { return a / b; }
    static Floats Min(Floats a, Floats b) { return b < a ? b : a; }
    static Floats Max(Floats a, Floats b) { return a < b ? b : a; }
    static Floats Abs(Floats value) { return Magnitude(value); }
    static unsigned Greater(Floats a, Floats b) { return a > b; }
    static unsigned Less(Floats a, Floats b) { return a < b; }
    static Ints ChannelDistance(Ints a, Ints b) {
        Ints distance = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const auto from = static_cast<int>((a >> shift) & 255);
            const auto to = static_cast<int>((b >> shift) & 255);
            distance |= static_cast<Ints>(from < to ? to - from : from - to) << shift;
        }
        return distance;
    }
    static Ints ChannelMax(Ints a, Ints b) {
        Ints most = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            most |= static_cast<Ints>(Most((a >> shift) & 255, (b >> shift) & 255)) << shift;
        }
        return most;
    }
    static Floats MostChannel(Ints value) {
        const int most =
            Most(Most(value & 255, (value >> 8) & 255), Most((value >> 16) & 255, value >> 24));
        return static_cast<float>(most);
    }
    static int Compact(unsigned keep, int x, Floats ax, Floats ay, int* xs, float* axs,
                       float* ays) {
        *xs = x, *axs = ax, *ays = ay;
        return static_cast<int>(keep);
    }
};

constexpr RowCode CODE = ROW_CODE<PlainLanes>;

}  // namespace

const RowCode* const PLAIN_ROWS = &CODE;

}  // namespace kerfu::smoothing
