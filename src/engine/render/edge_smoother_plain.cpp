// The rows' arithmetic one pixel at a time, for any processor.
#include "engine/render/edge_smoother_rows.h"

namespace kerfu::smoothing {
namespace {

struct PlainLanes {
    static constexpr int COUNT = 1;
    static constexpr unsigned ALL = 1;
    /// One pixel at a time, finding how far its neighbours lie costs more than the blend that it
    /// would spare; so every pixel with an edge is blended, which also shows that the wider
    /// arithmetic leaves only what would come out the same.
    static constexpr bool SKIPS_UNMOVED = false;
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
