#include "platform/time/Routine.h"

#include "platform/objects/Engine.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

// A wait is over once its clock has reached the target, with a little slack
// so that 120 frames of 1/60 s make 2 s despite rounding.
constexpr double kClockSlack = 1e-6;

}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {WaitKind::GameTime, Time::time() + seconds, Time::frameCount()};
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {WaitKind::RealTime, Time::realtime() + seconds, Time::frameCount()};
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {WaitKind::Frame, 0.0, Time::frameCount()};
}

bool RoutineScheduler::Due(const WaitState& wait) {
    // Never resume in the frame that started the wait.
    if (Time::frameCount() <= wait.frame) return false;
    switch (wait.kind) {
        case WaitKind::GameTime: return Time::time() + kClockSlack >= wait.until;
        case WaitKind::RealTime: return Time::realtime() + kClockSlack >= wait.until;
        case WaitKind::Event: return false;  // only Wake resumes it
        case WaitKind::Frame:
        case WaitKind::None: return true;
    }
    return true;
}

void RoutineScheduler::Start(Handle owner, Routine routine) {
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) return;
    const bool kept = Resume(owner, coroutine);
    if (kept) (stepping_ ? started_ : entries_).push_back({owner, coroutine});
}

std::uint64_t RoutineScheduler::WaitForEvent(Routine::Handle h) {
    const std::uint64_t token = NewEventToken();
    h.promise().wait = {WaitKind::Event, 0.0, Time::frameCount(), token};
    return token;
}

void Signal::Awaiter::await_suspend(Routine::Handle h) {
    signal.waiting_.push_back(Engine::Current().routines().WaitForEvent(h));
}

void Signal::Fire() {
    if (waiting_.empty()) return;
    // A routine resumed here may wait on this signal again: that is the next Fire.
    std::vector<std::uint64_t> woken;
    woken.swap(waiting_);
    RoutineScheduler& routines = Engine::Current().routines();
    for (std::uint64_t token : woken) routines.Wake(token);
}

bool Routine::Awaiter::await_suspend(Handle awaiting) noexcept {
    RoutineScheduler& routines = Engine::Current().routines();
    const std::uint64_t token = routines.WaitForEvent(awaiting);
    if (routines.StartChild(child, token)) return true;
    awaiting.promise().wait = {};
    return false;  // it ended without waiting: carry straight on
}

bool RoutineScheduler::StartChild(Routine::Handle child, std::uint64_t token) {
    const Handle owner = running_.empty() ? Handle{} : running_.back().owner;
    if (!Resume(owner, child)) return false;
    child.promise().wakeWhenDone = token;
    (stepping_ ? started_ : entries_).push_back({owner, child});
    return true;
}

bool RoutineScheduler::Wake(std::uint64_t token) {
    for (auto* list : {&entries_, &started_}) {
        for (const Entry& e : *list) {
            if (!e.coroutine) continue;
            WaitState& wait = e.coroutine.promise().wait;
            if (wait.kind != WaitKind::Event || wait.event != token) continue;
            if (Object::Resolve(e.owner) == nullptr) return false;  // its owner is gone; Step drops it
            wait = {};
            const Handle owner = e.owner;
            const Routine::Handle coroutine = e.coroutine;
            if (!Resume(owner, coroutine) && !stepping_) {
                std::erase_if(entries_, [](const Entry& x) { return !x.coroutine; });
            }
            return true;
        }
    }
    return false;
}

void RoutineScheduler::Unlist(Routine::Handle coroutine) {
    // By value: the lists may have grown while it ran.
    for (auto* list : {&entries_, &started_}) {
        for (Entry& e : *list) {
            if (e.coroutine == coroutine) e.coroutine = {};
        }
    }
}

bool RoutineScheduler::Resume(Handle owner, Routine::Handle coroutine) {
    // Routines started from a routine run inside it: every one on this
    // stack is executing and may only be marked, never destroyed, until it
    // suspends.
    running_.push_back({owner, coroutine, false});
    coroutine.resume();
    const bool stopped = running_.back().stopped;
    running_.pop_back();
    if (stopped || coroutine.done()) {
        const std::uint64_t awaiting = stopped ? 0 : coroutine.promise().wakeWhenDone;
        coroutine.destroy();
        Unlist(coroutine);
        if (awaiting != 0) Wake(awaiting);  // the routine that awaited this one carries on
        return false;
    }
    return true;
}

void RoutineScheduler::Step() {
    stepping_ = true;
    // entries_ does not grow while stepping (new routines go to started_).
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Routine::Handle coroutine = entries_[i].coroutine;
        if (!coroutine) continue;
        const Object* owner = Object::Resolve(entries_[i].owner);
        if (owner == nullptr) {
            coroutine.destroy();
            entries_[i].coroutine = {};
            continue;
        }
        if (owner->setAside()) continue;  // its scene sleeps; so does the routine
        if (!Due(coroutine.promise().wait)) continue;
        if (!Resume(entries_[i].owner, coroutine)) entries_[i].coroutine = {};
    }
    stepping_ = false;
    entries_.insert(entries_.end(), started_.begin(), started_.end());
    started_.clear();
    std::erase_if(entries_, [](const Entry& e) { return !e.coroutine; });
}

void RoutineScheduler::StopOwnedBy(Handle owner) {
    // A routine of that owner that is executing now (perhaps not yet listed)
    // ends as soon as it suspends.
    for (Running& r : running_) {
        if (r.owner == owner) r.stopped = true;
    }
    auto stop = [this, owner](std::vector<Entry>& list) {
        for (auto& e : list) {
            if (e.owner != owner || !e.coroutine) continue;
            auto executing = std::find_if(running_.begin(), running_.end(),
                                          [&](const Running& r) { return r.coroutine == e.coroutine; });
            if (executing != running_.end()) {
                executing->stopped = true;  // destroyed once it suspends
            } else {
                e.coroutine.destroy();
            }
            e.coroutine = {};
        }
    };
    stop(entries_);
    stop(started_);
    if (!stepping_) std::erase_if(entries_, [](const Entry& e) { return !e.coroutine; });
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        if (e.coroutine) e.coroutine.destroy();
    }
    for (auto& e : started_) {
        if (e.coroutine) e.coroutine.destroy();
    }
    entries_.clear();
    started_.clear();
}

}  // namespace engine
