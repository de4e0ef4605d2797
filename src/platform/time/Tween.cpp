/*
 * Carries a value of a target, such as its position, colour or fill, to an end value over some
 * seconds. The Tween functions have Create fill a slot and return a TweenRef, whose setters find
 * that slot by index and generation and do nothing once the tween is gone. Step first advances the
 * tweens and notes starts and completions in events_, then runs the steps for them. A killed slot
 * stays in order_ until ReleaseDead, so indices hold while Step walks the list. Callbacks may grow
 * tweens_ and steps_, so references into them must not be used across one.
 */
#include "platform/time/Tween.h"

#include "platform/objects/Engine.h"
#include "platform/objects/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A tween has completed once its elapsed time reaches its duration, with a
// little slack so that 120 frames of 1/60 s complete a 2 s tween.
constexpr float kCompletionSlack = 1e-5f;

// Four parabolas joined end to end, each later one with a higher low point. The first reaches 1 at
// t = 1/2.75, and the last ends there too: at t = 1 it gives 7.5625 * 0.04545² + 0.984375 = 1.
float OutBounce(float t) {
    const float n = 7.5625f;
    const float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

TweenSystem& System() { return Engine::Current().tweens(); }

}  // namespace

float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        // The halves meet at t = 0.5, where both give 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * 3.14159265f);
        // Overshoots before it settles: t = 0 gives 0, t = 0.5 gives about 1.088 and t = 1 gives
        // 1.
        case Ease::OutBack: {
            const float c1 = 1.70158f;
            const float u = t - 1.0f;
            return 1.0f + (c1 + 1.0f) * u * u * u + c1 * u * u;
        }
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

// --- TweenRef ---

TweenRef& TweenRef::SetDelay(float seconds) {
    // Get returns null for a tween that has finished or been killed, so a late call on an old
    // reference changes nothing. The same test guards the other setters.
    if (auto* t = system_ ? system_->Get(id_) : nullptr) t->delay = std::max(0.0f, seconds);
    return *this;
}
TweenRef& TweenRef::SetEase(Ease ease) {
    if (auto* t = system_ ? system_->Get(id_) : nullptr) t->ease = ease;
    return *this;
}
TweenRef& TweenRef::SetRealTime(bool realTime) {
    if (auto* t = system_ ? system_->Get(id_) : nullptr) t->realTime = realTime;
    return *this;
}
TweenRef& TweenRef::SetOwner(Object* owner) {
    // Null clears the owner: Step takes a handle with index 0 as no owner and skips the check for
    // a destroyed one.
    if (auto* t = system_ ? system_->Get(id_) : nullptr) t->owner = owner != nullptr ? owner->handle() : Handle{};
    return *this;
}
TweenRef& TweenRef::OnStart(std::function<void()> step) {
    if (auto* steps = system_ ? system_->StepsOf(id_) : nullptr) steps->onStart = std::move(step);
    return *this;
}
TweenRef& TweenRef::OnComplete(std::function<void()> step) {
    if (auto* steps = system_ ? system_->StepsOf(id_) : nullptr) steps->onComplete = std::move(step);
    return *this;
}
void TweenRef::Cancel() {
    // Kill clears the slot's steps, so a cancelled tween does not run its completion step.
    if (system_ != nullptr && system_->Get(id_) != nullptr) system_->Kill(id_.index);
}
bool TweenRef::alive() const { return system_ != nullptr && system_->Get(id_) != nullptr; }

// A tween that is already gone has no completion left to wait for, so the routine carries straight
// on. This also means that StepsOf finds the slot in await_suspend.
bool TweenRef::Awaiter::await_ready() const noexcept { return system == nullptr || system->Get(id) == nullptr; }

void TweenRef::Awaiter::await_suspend(Routine::Handle h) const {
    TweenSystem::Steps* t = system->StepsOf(id);
    RoutineScheduler& routines = Engine::Current().routines();
    const std::uint64_t token = routines.WaitForEvent(h);
    // After the tween's own completion step, if it has one.
    t->onComplete = [step = std::move(t->onComplete), token] {
        if (step) step();
        Engine::Current().routines().Wake(token);
    };
}

// --- Tween (creation) ---

namespace {
// A null target is not refused here but becomes an empty handle; whether the handle leads to an
// object is first tested when Step advances the tween.
TweenRef Make(Object* target, TweenProperty p, Vec3 to3, Color toColor, float to1, float seconds) {
    TweenSystem& s = System();
    return TweenRef(&s, s.Create(target != nullptr ? target->handle() : Handle{}, p, to3, toColor, to1, seconds));
}
}  // namespace

TweenRef Tween::Move(GameObject* target, Vec3 p, float seconds) {
    return Make(target, TweenProperty::Position, p, {}, 0, seconds);
}
TweenRef Tween::MoveLocal(GameObject* target, Vec3 p, float seconds) {
    return Make(target, TweenProperty::LocalPosition, p, {}, 0, seconds);
}
TweenRef Tween::Rotate(GameObject* target, float degrees, float seconds) {
    return Make(target, TweenProperty::Rotation, {}, {}, degrees, seconds);
}
TweenRef Tween::Scale(GameObject* target, Vec3 s, float seconds) {
    return Make(target, TweenProperty::Scale, s, {}, 0, seconds);
}
TweenRef Tween::Color(GameObject* target, engine::Color c, float seconds) {
    return Make(target, TweenProperty::Color, {}, c, 0, seconds);
}
TweenRef Tween::Alpha(GameObject* target, float alpha, float seconds) {
    return Make(target, TweenProperty::Alpha, {}, {}, alpha, seconds);
}
TweenRef Tween::Fill(GameObject* target, float fill, float seconds) {
    return Make(target, TweenProperty::Fill, {}, {}, fill, seconds);
}
// The owner is stored as the target, so the tween is dropped once that object no longer resolves.
// The start is given by the caller and set here, because Capture reads none for a Value tween.
TweenRef Tween::Value(Object* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    TweenRef ref = Make(owner, TweenProperty::Value, {}, {}, to, seconds);
    if (auto* t = System().Get(ref.id())) {
        t->from1 = from;
        System().StepsOf(ref.id())->apply = std::move(apply);
    }
    return ref;
}
void Tween::CancelAll(GameObject* target) {
    if (target != nullptr) System().CancelTarget(target->handle());
}

// --- TweenSystem ---

TweenSystem::TweenSystem() {
    // Room for the usual load only; beyond it the vectors still grow and move their elements.
    tweens_.reserve(256);
    steps_.reserve(256);
    order_.reserve(256);
    events_.reserve(64);
}

TweenId TweenSystem::Create(Handle target, TweenProperty property, Vec3 to3, engine::Color toColor, float to1,
                            float seconds) {
    // A free slot is taken before the vectors are grown. tweens_ and steps_ grow together, so one
    // index serves both.
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(tweens_.size());
        tweens_.emplace_back();
        steps_.emplace_back();
    }
    Data& t = tweens_[index];
    // The generation outlives the reset, so that old ids stay invalid. If slot 3 was killed at
    // generation 5, it now holds 6: the new id is {3, 6}, and an old {3, 5} no longer matches in
    // Get.
    const std::uint32_t generation = t.generation;
    t = Data{};
    t.generation = generation;
    t.alive = true;
    t.target = target;
    t.property = property;
    t.to3 = to3;
    t.toColor = toColor;
    t.to1 = to1;
    t.duration = std::max(0.0f, seconds);
    t.order = nextOrder_++;
    order_.push_back(index);
    ++active_;
    return {index, generation};
}

TweenSystem::Steps* TweenSystem::StepsOf(TweenId id) { return Get(id) != nullptr ? &steps_[id.index] : nullptr; }

TweenSystem::Data* TweenSystem::Get(TweenId id) {
    if (id.index >= tweens_.size()) return nullptr;
    Data& t = tweens_[id.index];
    // A finished tween counts as gone here although its slot is still alive until its completion
    // step is due.
    return t.alive && !t.finished && t.generation == id.generation ? &t : nullptr;
}

// Ends a tween without running any of its steps; a second call on the same slot does nothing. The
// new generation invalidates both the ids handed out and the events already noted for it.
void TweenSystem::Kill(std::uint32_t index) {
    Data& t = tweens_[index];
    if (!t.alive) return;
    t.alive = false;
    ++t.generation;
    steps_[index] = Steps{};
    // Reusable only once it has left order_ (at the end of the next Step).
    dead_.push_back(index);
    --active_;
}

void TweenSystem::ReleaseDead() {
    // Only killed tweens leave order_, and each killed one is in dead_.
    if (dead_.empty()) return;
    // Must come before the slots go to free_. A slot reused while its old entry was still in
    // order_ would be listed twice, and so advanced twice per frame.
    std::erase_if(order_, [this](std::uint32_t index) { return !tweens_[index].alive; });
    free_.insert(free_.end(), dead_.begin(), dead_.end());
    dead_.clear();
}

namespace {
GameObject* TargetObject(Handle h) {
    Object* o = Object::Resolve(h);
    return o != nullptr ? o->asGameObject() : nullptr;
}
// The first component in the object's list that offers a colour target wins; null when the object
// is gone or has none. FillOn works the same way.
ColorTarget* ColorOn(Handle h) {
    if (GameObject* o = TargetObject(h)) {
        for (const auto& c : o->components()) {
            if (ColorTarget* target = c->colorTarget()) return target;
        }
    }
    return nullptr;
}
FillTarget* FillOn(Handle h) {
    if (GameObject* o = TargetObject(h)) {
        for (const auto& c : o->components()) {
            if (FillTarget* target = c->fillTarget()) return target;
        }
    }
    return nullptr;
}
}  // namespace

// Reads the start value when the tween first advances, after its delay, not when it is created. A
// delayed move therefore sets out from wherever the object is by then. False when the target
// cannot be found.
bool TweenSystem::Capture(Data& t) {
    switch (t.property) {
        case TweenProperty::Position:
        case TweenProperty::LocalPosition:
        case TweenProperty::Rotation:
        case TweenProperty::Scale: {
            auto* o = TargetObject(t.target);
            if (o == nullptr) return false;
            auto& tr = o->transform();
            if (t.property == TweenProperty::Position) t.from3 = tr.position();
            if (t.property == TweenProperty::LocalPosition) t.from3 = tr.localPosition();
            if (t.property == TweenProperty::Rotation) t.from1 = tr.localRotation();
            if (t.property == TweenProperty::Scale) t.from3 = tr.localScale();
            return true;
        }
        case TweenProperty::Color:
        case TweenProperty::Alpha: {
            auto* c = ColorOn(t.target);
            if (c == nullptr) return false;
            t.fromColor = c->tweenColor();
            t.from1 = t.fromColor.a;
            return true;
        }
        case TweenProperty::Fill: {
            auto* f = FillOn(t.target);
            if (f == nullptr) return false;
            t.from1 = f->tweenFill();
            return true;
        }
        case TweenProperty::Value: return Object::Resolve(t.target) != nullptr;
    }
    return false;
}

// Sets the value for progress k, from 0 to 1; false when the target is gone. For a Value tween
// this calls out to the caller's function, after which t may no longer be valid.
bool TweenSystem::Apply(Data& t, float k) {
    const bool end = k >= 1.0f;
    // At the end the target value itself is written, past both easing and Lerp, so no rounding is
    // left in the final pose.
    const float e = end ? 1.0f : ApplyEase(t.ease, k);
    switch (t.property) {
        case TweenProperty::Position:
        case TweenProperty::LocalPosition:
        case TweenProperty::Rotation:
        case TweenProperty::Scale: {
            auto* o = TargetObject(t.target);
            if (o == nullptr) return false;
            auto& tr = o->transform();
            const Vec3 v = end ? t.to3 : Lerp(t.from3, t.to3, e);
            if (t.property == TweenProperty::Position) tr.SetPosition(v);
            if (t.property == TweenProperty::LocalPosition) tr.SetLocalPosition(v);
            if (t.property == TweenProperty::Rotation) tr.SetLocalRotation(end ? t.to1 : Lerp(t.from1, t.to1, e));
            if (t.property == TweenProperty::Scale) tr.SetLocalScale(v);
            return true;
        }
        case TweenProperty::Color: {
            auto* c = ColorOn(t.target);
            if (c == nullptr) return false;
            c->SetTweenColor(end ? t.toColor : Lerp(t.fromColor, t.toColor, e));
            return true;
        }
        case TweenProperty::Alpha: {
            auto* c = ColorOn(t.target);
            if (c == nullptr) return false;
            // Starts from the colour as it is now and changes its alpha alone, so a change made to
            // red, green or blue in the meantime is kept.
            engine::Color now = c->tweenColor();
            now.a = end ? t.to1 : Lerp(t.from1, t.to1, e);
            c->SetTweenColor(now);
            return true;
        }
        case TweenProperty::Fill: {
            auto* f = FillOn(t.target);
            if (f == nullptr) return false;
            f->SetTweenFill(end ? t.to1 : Lerp(t.from1, t.to1, e));
            return true;
        }
        case TweenProperty::Value: {
            if (Object::Resolve(t.target) == nullptr) return false;
            // Taken before the call, while t still points into tweens_; t must be an element of
            // that vector for this subtraction to hold.
            const std::uint32_t index = static_cast<std::uint32_t>(&t - tweens_.data());
            if (steps_[index].apply) {
                // The step may create tweens and grow tweens_, so it runs from
                // a local; it goes back unless the tween was cancelled.
                const float value = end ? t.to1 : Lerp(t.from1, t.to1, e);
                const std::uint32_t generation = t.generation;
                auto apply = std::move(steps_[index].apply);
                apply(value);
                Data& after = tweens_[index];
                if (after.generation == generation && after.alive) steps_[index].apply = std::move(apply);
            }
            return true;
        }
    }
    return false;
}

namespace {
bool SleepsAside(Handle h) {
    const Object* o = h.index != 0 ? Object::Resolve(h) : nullptr;
    return o != nullptr && o->setAside();
}
}  // namespace

void TweenSystem::Step(float gameDelta, float realDelta) {
    events_.clear();
    // Fixed before the loop: a tween created by a Value function is appended to order_ and waits
    // for the next Step.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = order_[i];
        Data& t = tweens_[index];
        if (!t.alive || t.finished) continue;
        if (t.owner.index != 0 && Object::Resolve(t.owner) == nullptr) {
            Kill(index);
            continue;
        }
        if (SleepsAside(t.target) || SleepsAside(t.owner)) continue;  // its scene is kept aside
        float remaining = t.realTime ? realDelta : gameDelta;
        if (t.delay > 0.0f) {
            // Time left over from the delay goes into the motion. With a delay of 0.05 and frames
            // of 0.02, the delay falls to 0.03 and 0.01, and the third frame passes 0.01 on to
            // elapsed.
            if (remaining + kCompletionSlack < t.delay) {
                t.delay -= remaining;
                continue;
            }
            remaining = std::max(0.0f, remaining - t.delay);
            t.delay = 0.0f;
        }
        if (!t.started) {
            if (!Capture(t)) {
                Kill(index);
                continue;
            }
            t.started = true;
            // Only noted here: the start step runs in the second loop, after the tween's first
            // value has been applied.
            events_.push_back({index, t.generation, false});
        }
        t.elapsed += remaining;
        // A zero duration goes straight to 1, which also avoids dividing by it; such a tween
        // starts and completes in the same Step.
        const float k = t.duration <= 0.0f || t.elapsed + kCompletionSlack >= t.duration
                            ? 1.0f
                            : t.elapsed / t.duration;
        const std::uint32_t generation = t.generation;
        const bool ok = Apply(t, k);
        // Apply may have grown tweens_: look the tween up again.
        Data& after = tweens_[index];
        // The tween was cancelled by its own function, so it gets no completion.
        if (!after.alive || after.generation != generation) continue;
        if (!ok) {
            // The target has gone, so the tween ends without its completion step.
            Kill(index);
        } else if (k >= 1.0f) {
            // The slot stays alive to keep its steps until then. CancelTarget tests alive, so it
            // can still drop the tween before its completion step runs.
            after.finished = true;  // its completion step runs below
            events_.push_back({index, generation, true});
        }
    }

    // Start and completion steps, in creation order of the tweens. A step may
    // create or cancel tweens; those created now first advance next frame.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const Event ev = events_[i];
        Data& t = tweens_[ev.index];
        // An earlier step in this loop may have killed the tween, and then its event is void.
        if (!t.alive || t.generation != ev.generation) continue;
        if (t.owner.index != 0 && Object::Resolve(t.owner) == nullptr) {
            Kill(ev.index);
            continue;
        }
        if (!ev.complete) {
            if (steps_[ev.index].onStart) {
                // Run from a local, because the step may cancel this tween or grow steps_, and
                // either would destroy or move the function while it executes.
                auto step = std::move(steps_[ev.index].onStart);
                steps_[ev.index].onStart = nullptr;
                step();
            }
            continue;
        }
        // Moved out first, since Kill empties the slot's steps. Killing before the call means the
        // step already finds its own tween gone, and cancelling the target's tweens from inside it
        // cannot touch this one.
        auto step = std::move(steps_[ev.index].onComplete);
        Kill(ev.index);
        if (step) step();
    }

    // Only after both loops, so a slot killed during this Step is not handed out again while
    // events_ and order_ still refer to it.
    ReleaseDead();
}

void TweenSystem::CancelTarget(Handle target) {
    // Kill leaves order_ as it is, so walking the list here is sound, also when called from a
    // step.
    for (std::uint32_t index : order_) {
        Data& t = tweens_[index];
        if (t.alive && t.target == target) Kill(index);
    }
}

void TweenSystem::Clear() {
    // Slots already dead are skipped by Kill, so none enters dead_ twice. No completion steps run.
    for (std::uint32_t index : order_) Kill(index);
    ReleaseDead();
}

}  // namespace engine
