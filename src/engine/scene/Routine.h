#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class RoutineRun;

/// A coroutine that a component runs step by step (`StartRoutine`, `StartTask`). It does nothing until it is
/// started, or awaited by another routine, which then receives its exception too.
///
/// g++ 12 miscompiles some uses: take parameters by value, never make a capturing lambda a coroutine, never
/// `co_await` inside a condition, and put anything that owns memory into a named local before awaiting it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle.promise().run = caller.promise().run;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    friend class RoutineRun;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// A routine that is meant to be awaited or given to `StartTask`.
using Task = Routine;

/// Refers to a started routine. It reads as empty once that has finished or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    explicit operator bool() const;
    /// A routine that is running right now goes on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

/// What a routine waits for. No wait ends in the frame, or the physics step, in which it began, except that
/// for the end of the frame.
class Wait {
public:
    enum class Kind { ScaledTime, UnscaledTime, PhysicsStep, EndOfFrame };

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

protected:
    explicit Wait(Kind kind, double seconds = 0) : kind(kind), seconds(seconds) {}

private:
    Kind kind;
    double seconds;
};

struct NextFrame : Wait {
    NextFrame() : Wait(Kind::UnscaledTime) {}
};

/// Game time: it stands still at time scale 0.
struct WaitSeconds : Wait {
    explicit WaitSeconds(double seconds) : Wait(Kind::ScaledTime, seconds) {}
};

struct WaitRealSeconds : Wait {
    explicit WaitRealSeconds(double seconds) : Wait(Kind::UnscaledTime, seconds) {}
};

/// Until the next physics step has been simulated and its notices handed out.
struct WaitPhysicsStep : Wait {
    WaitPhysicsStep() : Wait(Kind::PhysicsStep) {}
};

struct WaitEndOfFrame : Wait {
    WaitEndOfFrame() : Wait(Kind::EndOfFrame) {}
};

/// Runs `work` on a worker thread and returns to the main thread on the next frame, with its exception if it
/// threw one. The work must not log, nor make or reach any `Object` that the main thread uses meanwhile.
Task RunOnWorker(std::function<void()> work);

}  // namespace engine
