#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kerfu {

struct RunningRoutine;

/// Work that spans frames: a coroutine that a component starts with `StartRoutine`.
///
/// Inside one, `co_await` a wait (below), another `Routine` to run it in place, or a
/// `RoutineHandle` to wait for its end. Take arguments by value, and never make a capturing lambda
/// a routine. GCC 12 destroys some temporaries of a `co_await` expression twice: give a lambda that
/// captures more than pointers and numbers, or a braced struct, a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend struct RunningRoutine;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// The points of a frame at which routines resume.
enum class RoutinePhase { FixedStep, Update, EndOfFrame };

/// What a routine can `co_await`.
class [[nodiscard]] Wait {
public:
    explicit Wait(RoutinePhase phase, std::function<bool()> isOver = {}, bool alreadyOver = false)
        : phase(phase), isOver(std::move(isOver)), alreadyOver(alreadyOver) {}

    bool await_ready() const { return alreadyOver; }
    void await_suspend(Routine::Coroutine waiting);
    void await_resume() const {}

private:
    RoutinePhase phase;
    std::function<bool()> isOver;
    bool alreadyOver;
};

/// Until after the next frame's updates.
Wait NextFrame();
/// Until after the next physics step.
Wait NextFixedStep();
/// Until this frame has been laid out and is ready to draw.
Wait EndOfFrame();
/// Scaled game time; at least one frame.
Wait Seconds(float seconds);
/// Real time, which also passes while the game is paused; at least one frame.
Wait RealSeconds(float seconds);
/// Asks now, and then once a frame.
Wait Until(std::function<bool()> condition);

Routine CallAfter(Wait wait, std::function<void()> callback);

/// Runs `job` on a worker thread and ends on the main thread when it is done. The routine may be
/// stopped meanwhile, so the job must own all that it touches.
Routine OnWorker(std::function<void()> job);

/// Refers to a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// Runs the started routines. Game code goes through `Component::StartRoutine`.
class Routines {
public:
    static RoutineHandle Start(Routine routine);
    static void Resume(RoutinePhase phase);
    /// Lets go of all that they hold, such as running downloads.
    static void EndAll();
};

}  // namespace kerfu
