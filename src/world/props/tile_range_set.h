#pragma once

#include <cstdint>
#include <vector>

namespace kerfu {

/// The free tiles of one row of a prop field, as sorted runs. All bounds are inclusive.
class TileRangeSet {
public:
    TileRangeSet(int32_t min, int32_t max);

    void Remove(int32_t min, int32_t max);
    /// The `index`th free tile; -1 when there are not so many.
    int32_t GetTile(int32_t index) const;
    int32_t Total() const;

private:
    struct Range {
        int32_t Length() const { return last - first + 1; }

        int32_t first;
        int32_t last;
    };

    std::vector<Range> ranges;
};

}  // namespace kerfu
