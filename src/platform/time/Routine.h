// Routine: a timed routine written as a C++20 coroutine and started on a
// component. It runs at once up to its first wait, then resumes in the
// frame's routine step once its wait is over:
//
//   engine::Routine Blink(Component& self) {
//       co_await engine::WaitSeconds(0.8f);      // game time (stands still at scale 0)
//       co_await engine::WaitRealSeconds(0.8f);  // real time
//       co_await engine::NextFrame();
//   }
//   component.StartRoutine(Blink(component));
//
// A routine also waits for what happens in the scene, and is resumed at
// once, in the same step of the frame, when it does:
//
//   co_await Tween::Move(jack, stop, 0.3f);   // the tween's completion
//   co_await handlePressed;                   // a Signal the component fires
//   co_await FitPart(part);                   // another routine, to its end
//
// A routine ends with its last step, when its component or object is
// destroyed, or with its scene. The scheduler owns the coroutine frames.
#pragma once

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "platform/objects/Object.h"
#include "platform/time/Coroutine.h"

namespace engine {

enum class WaitKind { None, GameTime, RealTime, Frame, Event };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0.0;          // clock value at which the wait is over
    std::int64_t frame = 0;      // for NextFrame: resume in a later frame than this
    std::uint64_t event = 0;     // for Event: the token RoutineScheduler::Wake resumes it with
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::uint64_t wakeWhenDone = 0;  // the event token of a routine awaiting this one
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaited from a routine: runs this one (owned by the same component)
    // and resumes the awaiting routine as soon as it has ended.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle awaiting) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && noexcept { return {Release()}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitable: wait this many seconds of game time.
struct WaitSeconds {
    // A constructor, not an aggregate: clang 14 (the fuzz build) has no
    // parenthesised aggregate initialisation.
    constexpr explicit WaitSeconds(float s) noexcept : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Awaitable: wait this many seconds of real time (ignores the time scale).
struct WaitRealSeconds {
    constexpr explicit WaitRealSeconds(float s) noexcept : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Awaitable: continue in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Awaitable: something the stage says has happened (a press, a tool put
// on its target, a bar filled). Every routine waiting on it when it is
// fired resumes at once, inside Fire; a routine that starts waiting later
// waits for the next Fire. Fired with no routine waiting, it does nothing.
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Fire();

    struct Awaiter {
        Signal& signal;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() noexcept { return {*this}; }

private:
    std::vector<std::uint64_t> waiting_;  // event tokens of the waiting routines
};

// Runs the routines of every component; owned by the Engine.
class RoutineScheduler {
public:
    RoutineScheduler() { running_.reserve(8); }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { Clear(); }

    // Runs the routine up to its first wait; keeps it if it has not ended.
    void Start(Handle owner, Routine routine);
    // Resumes every routine whose wait is over (the frame's routine step).
    void Step();
    void StopOwnedBy(Handle owner);
    // A fresh token for a routine that waits for an event.
    std::uint64_t NewEventToken() { return nextEvent_++; }
    // Suspends the routine H until Wake(token); returns the token.
    std::uint64_t WaitForEvent(Routine::Handle h);
    // Resumes, now, the routine waiting for this token; false when none is.
    bool Wake(std::uint64_t token);
    // Runs CHILD for the routine executing now, as Start does, and has it
    // wake TOKEN when it ends; false when it ended already.
    bool StartChild(Routine::Handle child, std::uint64_t token);
    // Moves the waits of the routines whose owner matches on by these many
    // seconds of game and of real time (a scene that slept comes back).
    template <class Match>
    void Postpone(Match owns, double gameSeconds, double realSeconds) {
        for (auto* list : {&entries_, &started_}) {
            for (Entry& e : *list) {
                if (!e.coroutine || !owns(e.owner)) continue;
                WaitState& wait = e.coroutine.promise().wait;
                if (wait.kind == WaitKind::GameTime) wait.until += gameSeconds;
                if (wait.kind == WaitKind::RealTime) wait.until += realSeconds;
            }
        }
    }
    void Clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Handle owner;
        Routine::Handle coroutine;
    };
    static bool Due(const WaitState& wait);
    // Resumes one coroutine; false (and the frame destroyed and unlisted)
    // once it ended or was stopped. One that ended wakes its awaiting routine.
    bool Resume(Handle owner, Routine::Handle coroutine);
    void Unlist(Routine::Handle coroutine);
    std::vector<Entry> entries_;
    std::vector<Entry> started_;  // started during Step; joined afterwards
    bool stepping_ = false;
    struct Running {
        Handle owner;
        Routine::Handle coroutine;
        bool stopped = false;
    };
    std::vector<Running> running_;  // the routines executing now, innermost last
    std::uint64_t nextEvent_ = 1;
};

}  // namespace engine
