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

TEST(WorkersTest, SharedPartsRunOnAWaitingHelperAtOnce) {
    // Each of two parts waits for the other to have started: done by one thread alone, the first
    // would wait in vain. From the second round on, the helper is one that waits for work.
    for (int round = 0; round < 3; ++round) {
        std::atomic<int> started = 0;
        std::atomic<bool> bothStarted = true;
        Workers::Share(2, [&](int) {
            ++started;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (started < 2 && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::yield();
            }
            if (started < 2) bothStarted = false;
        });
        EXPECT_TRUE(bothStarted) << "round " << round;
    }
}

}  // namespace
}  // namespace kerfu
