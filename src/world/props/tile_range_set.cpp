/*
 * Keeps a row's free tiles as runs that Remove trims, splits or drops and GetTile counts through
 * by index.
 */
#include "world/props/tile_range_set.h"

#include <algorithm>

namespace kerfu {

TileRangeSet::TileRangeSet(int32_t min, int32_t max) {
    if (min <= max) ranges.push_back({min, max});
}

void TileRangeSet::Remove(int32_t min, int32_t max) {
    // With 0 to 9 free, removing 3 to 5 keeps 0 to 2 and 6 to 9; a run wholly inside the removed
    // span passes neither test and is dropped.
    std::vector<Range> kept;
    for (const Range& range : ranges) {
        if (range.first < min) kept.push_back({range.first, std::min(range.last, min - 1)});
        if (range.last > max) kept.push_back({std::max(range.first, max + 1), range.last});
    }
    ranges = std::move(kept);
}

int32_t TileRangeSet::GetTile(int32_t index) const {
    for (const Range& range : ranges) {
        if (index < range.Length()) return range.first + index;
        index -= range.Length();
    }
    return -1;
}

int32_t TileRangeSet::Total() const {
    int32_t total = 0;
    for (const Range& range : ranges) total += range.Length();
    return total;
}

}  // namespace kerfu
