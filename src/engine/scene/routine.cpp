/*
 * Steps coroutines at fixed points of the frame. `Start` runs a routine at once up to its first
 * wait, where `Wait::await_suspend` notes which coroutine waits, for which phase and on what
 * condition; `Resume` then steps those that are due. Awaiting another `Routine` passes control
 * straight into it and back to its caller at its end, so one `RunningRoutine` serves a whole chain
 * of nested routines. The list `started` owns them, while handles only watch.
 */
#include "engine/scene/routine.h"

#include <atomic>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/base/workers.h"

namespace kerfu {

struct RunningRoutine {
    explicit RunningRoutine(Routine routine)
        : root(std::move(routine)), innermost(root->coroutine) {
        // Nested routines copy this address from their caller's promise, so a `RunningRoutine`
        // must stay where it was made.
        root->coroutine.promise().running = this;
    }

    // A wait for `Update` that began in frame 7 isn't due before frame 8, even if that phase is
    // still to come in frame 7. The other phases have no such check.
    bool IsDue(RoutinePhase now) const {
        if (ended || phase != now) return false;
        return phase != RoutinePhase::Update || waitingSince != Time::FrameCount();
    }

    void Step() {
        stepping = true;
        try {
            if (!isOver || isOver()) {
                innermost.resume();
                if (root->coroutine.done()) {
                    ended = true;
                    // Rethrows what escaped the root routine, so that the catch below logs it.
                    root->await_resume();
                }
            }
        } catch (const std::exception& exception) {
            ended = true;
            Log::Error("a routine failed: {}", exception.what());
        }
        stepping = false;
        if (ended) Stop();
    }

    void Stop() {
        ended = true;
        if (stepping) return;  // Its frames are on the call stack; `Step` frees them.
        isOver = nullptr;
        // Also frees the routines that the root is awaiting, as those objects live in their
        // callers' frames.
        root.reset();
    }

    std::optional<Routine> root;
    std::coroutine_handle<> innermost;
    RoutinePhase phase = RoutinePhase::Update;
    std::function<bool()> isOver;
    int64_t waitingSince = 0;
    bool stepping = false;
    bool ended = false;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> started;

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Coroutine finished) const noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    // The root has no caller; the no-op handle gives control back to `Step`.
    return caller ? caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) const {
    coroutine.promise().caller = caller;
    coroutine.promise().running = caller.promise().running;
    return coroutine;
}

void Routine::await_resume() const {
    if (coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
}

void Wait::await_suspend(Routine::Coroutine waiting) {
    RunningRoutine& running = *waiting.promise().running;
    running.innermost = waiting;
    running.phase = phase;
    running.isOver = std::move(isOver);
    running.waitingSince = Time::FrameCount();
}

Wait NextFrame() {
    return Wait(RoutinePhase::Update);
}

Wait NextFixedStep() {
    return Wait(RoutinePhase::FixedStep);
}

Wait EndOfFrame() {
    return Wait(RoutinePhase::EndOfFrame);
}

Wait Seconds(float seconds) {
    return Wait(RoutinePhase::Update, [end = Time::Now() + seconds] { return Time::Now() >= end; });
}

Wait RealSeconds(float seconds) {
    return Wait(RoutinePhase::Update,
                [end = Time::Real() + seconds] { return Time::Real() >= end; });
}

Wait Until(std::function<bool()> condition) {
    // Asked before the call below, as the condition is moved there and arguments have no set order
    // of evaluation. If it already holds, `await_ready` skips the wait and no frame passes.
    const bool alreadyOver = condition();
    return Wait(RoutinePhase::Update, std::move(condition), alreadyOver);
}

Routine CallAfter(Wait wait, std::function<void()> callback) {
    co_await wait;
    callback();
}

Routine OnWorker(std::function<void()> job) {
    struct Outcome {
        std::atomic<bool> done = false;
        std::exception_ptr failure;
    };
    // Shared with the job, which can then still write its outcome after the routine was stopped
    // and its frame freed.
    const auto outcome = std::make_shared<Outcome>();
    Workers::Submit([outcome, job = std::move(job)] {
        try {
            job();
        } catch (...) {
            outcome->failure = std::current_exception();
        }
        // Set last, so that a reader who sees true also sees `failure`.
        outcome->done = true;
    });
    // Always a frame at least, so that the order of events doesn't depend on the worker's speed.
    do {
        co_await NextFrame();
    } while (!outcome->done);
    if (outcome->failure) std::rethrow_exception(outcome->failure);
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    started.push_back(running);
    running->Step();
    return RoutineHandle(running);
}

void Routines::EndAll() {
    // The list is emptied before the routines go, so that a destructor that reaches it finds it
    // valid.
    std::exchange(started, {}).clear();
}

void Routines::Resume(RoutinePhase phase) {
    // By index: a routine may start others, which wait for the next round.
    for (size_t i = 0, count = started.size(); i < count; ++i) {
        if (started[i]->IsDue(phase)) started[i]->Step();
    }
    std::erase_if(started, [](const auto& running) { return running->ended; });
}

}  // namespace kerfu
