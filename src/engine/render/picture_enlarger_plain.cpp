// The enlarger's rows one channel at a time, for any processor.
#include "engine/render/picture_enlarger_rows.h"

namespace kerfu::enlarging {
namespace {

struct PlainLanes {
    static constexpr int PIXELS = 0;
    static constexpr int TAPS = 0;
};

constexpr RowCode CODE = ROW_CODE<PlainLanes>;

}  // namespace

const RowCode* const PLAIN_ROWS = &CODE;

}  // namespace kerfu::enlarging
