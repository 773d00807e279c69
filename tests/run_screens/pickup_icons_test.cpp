/*
 * Checks how pickup bubbles closer than a spacing of 72 are moved sideways, keeping their height,
 * with the nearest one staying where it is.
 */
#include <gtest/gtest.h>

#include "screens/run/hud/pickup_icon_manager.h"

namespace kerfu {
namespace {

struct SpreadCase {
    const char* what;
    std::vector<Vec2> nearestFirst, expected;
};

TEST(PickupIconsTest, BubblesThatWouldCoverEachOtherStepAside) {
    const std::vector<SpreadCase> cases = {
        {"apart already", {{0, 0}, {100, 0}, {0, 100}}, {{0, 0}, {100, 0}, {0, 100}}},
        {"behind, to the left", {{0, 0}, {-10, 20}}, {{0, 0}, {-72, 20}}},
        {"behind, to the right or level", {{0, 0}, {0, -30}}, {{0, 0}, {72, -30}}},
        {"a third clears both", {{0, 0}, {10, 0}, {20, 0}}, {{0, 0}, {72, 0}, {144, 0}}},
    };
    for (SpreadCase spread : cases) {
        // Rewrites the list in place, hence the loop's copy. In the last case 20 must clear the
        // bubble moved to 72 too, so it lands on 144.
        PickupIconManager::SpreadApart(spread.nearestFirst, 72);
        EXPECT_EQ(spread.nearestFirst, spread.expected) << spread.what;
    }
}

}  // namespace
}  // namespace kerfu
