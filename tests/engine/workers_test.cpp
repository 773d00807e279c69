#include "engine/base/workers.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace kerfu {
namespace {

TEST(WorkersTest, SharedPartsEachRunOnceAndAreAllDoneOnReturnWhileTheWorkersAreBusy) {
    // The file workers are all held up by long jobs: sharing must not wait for them.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    for (int i = 0; i < 3; ++i) Workers::Submit([released] { released.wait(); });
    for (const int count : {0, 1, 40}) {
        std::vector<std::atomic<int>> runs(count);
        Workers::Share(count, [&](int part) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            ++runs[part];
        });
        for (int part = 0; part < count; ++part) EXPECT_EQ(runs[part], 1) << count << ": " << part;
    }
    release.set_value();
    Workers::WaitUntilIdle();
}

}  // namespace
}  // namespace kerfu
