#include "engine/base/workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

#include "engine/base/log.h"

namespace kerfu {
namespace {

constexpr size_t THREAD_COUNT = 3;
/// At most this many threads help one that shares its work out.
constexpr size_t MOST_HELPERS = 7;

class Pool {
public:
    explicit Pool(size_t most) : most(most) {}

    size_t Most() const { return most; }

    /// Queues the job `copies` times.
    void Submit(std::function<void()> job, size_t copies = 1) {
        if (copies == 0) return;
        {
            const std::scoped_lock lock(mutex);
            for (size_t i = 1; i < copies; ++i) jobs.push_back(job);
            jobs.push_back(std::move(job));
            unfinished += copies;
            while (threads.size() < std::min(unfinished, most)) {
                threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
            }
        }
        // Outside the lock, which a thread woken would otherwise wait for at once, asleep again.
        for (size_t i = 0; i < copies; ++i) jobAdded.notify_one();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        jobFinished.wait(lock, [this] { return unfinished == 0; });
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (jobAdded.wait(lock, stop, [this] { return !jobs.empty(); })) {
            auto job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            Run(std::move(job));
            lock.lock();
            --unfinished;
            jobFinished.notify_all();
        }
    }

    static void Run(std::function<void()> job) {
        try {
            job();
        } catch (const std::exception& exception) {
            Log::Error("a background job failed: {}", exception.what());
        }
    }

    const size_t most;
    std::mutex mutex;
    std::condition_variable_any jobAdded;
    std::condition_variable jobFinished;
    std::deque<std::function<void()>> jobs;
    size_t unfinished = 0;
    std::vector<std::jthread> threads;  // Last, so that they end before what they use.
};

Pool& ThePool() {
    static Pool pool(THREAD_COUNT);
    return pool;
}

/// The threads that help with shared work, one fewer than the cores that the game may run on:
/// they only ever run parts of it, so they are free whenever it is shared out.
Pool& Helpers() {
    static Pool helpers([] {
        cpu_set_t cores;
        const size_t count = sched_getaffinity(0, sizeof cores, &cores) == 0
                                 ? static_cast<size_t>(CPU_COUNT(&cores))
                                 : std::thread::hardware_concurrency();
        return std::clamp<size_t>(count, 2, MOST_HELPERS + 1) - 1;
    }());
    return helpers;
}

}  // namespace

void Workers::Submit(std::function<void()> job) {
    ThePool().Submit(std::move(job));
}

void Workers::WaitUntilIdle() {
    ThePool().WaitUntilIdle();
}

void Workers::Share(int count, const std::function<void(int)>& part) {
    // A worker may start only after this thread has run every part and gone: what it reads then
    // lives as long as it does, and it finds no part left.
    struct Parts {
        const std::function<void(int)>* part;
        int count;
        std::atomic<int> next{0};
        std::atomic<int> done{0};

        void Run() {
            for (int i = next++; i < count; i = next++) {
                try {
                    (*part)(i);
                } catch (const std::exception& exception) {
                    Log::Error("a shared job failed: {}", exception.what());
                }
                if (++done == count) done.notify_all();
            }
        }
    };
    if (count <= 0) return;
    auto parts = std::make_shared<Parts>(&part, count);
    const size_t helpers = std::min(static_cast<size_t>(count), Helpers().Most() + 1) - 1;
    if (helpers > 0) Helpers().Submit([parts] { parts->Run(); }, helpers);
    parts->Run();
    for (int done = parts->done; done < count; done = parts->done) parts->done.wait(done);
}

}  // namespace kerfu
