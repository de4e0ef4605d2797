// Tweens: animations of one value of a scene object towards a target over
// a duration, with a delay, an ease, and steps at their start and completion.
//
//   Tween::Move(car, {1.89f, -1.57f, 0}, 2.0f).OnComplete([this] { RaisePlay(); });
//   Tween::Fill(bar, 0.5f, 2.0f).SetEase(Ease::Linear);
//   Tween::Color(backdrop, {1, 1, 1, 0.5f}, 0.5f).SetRealTime();
//
// The start value is taken when the tween starts (after its delay). Tweens
// advance in game time unless SetRealTime; a tween whose target is destroyed
// dies silently, without its completion step. Several tweens may run on the
// same property at once; each writes its own value every frame, the one
// created last writes last. Completion steps of tweens finishing in the same
// frame run in creation order, after every tween has advanced.
//
// A routine may await a tween: it resumes right after the tween's own
// completion step, in the frame's tween step; a tween that dies without
// completing leaves it waiting (as a completion step would never run).
//
//   co_await Tween::Rotate(jack, -2.0f, 1.0f).SetOwner(this);
//
// Default ease: Ease::OutQuad (a gentle slow-down), used wherever no ease
// is given.
#pragma once

#include "platform/base/Math.h"
#include "platform/objects/Object.h"
#include "platform/time/Routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class GameObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, OutBack, OutBounce };
constexpr Ease kDefaultEase = Ease::OutQuad;
float ApplyEase(Ease ease, float t);  // t in 0..1

// What a tween writes to. A component that has a colour (sprites, images,
// texts) or a fill amount implements these, and returns itself from
// Component::colorTarget() / fillTarget(), so that colour, fade and fill
// tweens find it on the target object.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color tweenColor() const = 0;
    virtual void SetTweenColor(Color c) = 0;
};
class FillTarget {
public:
    virtual ~FillTarget() = default;
    virtual float tweenFill() const = 0;
    virtual void SetTweenFill(float f) = 0;
};

enum class TweenProperty { Position, LocalPosition, Rotation, Scale, Color, Alpha, Fill, Value };

struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

class TweenSystem;

// A handle to set up a tween right after creating it.
class TweenRef {
public:
    TweenRef() = default;
    TweenRef(TweenSystem* system, TweenId id) : system_(system), id_(id) {}

    TweenRef& SetDelay(float seconds);
    TweenRef& SetEase(Ease ease);
    TweenRef& SetRealTime(bool realTime = true);
    // The tween dies silently when OWNER is destroyed (the component whose
    // start or completion steps would run), not only with its target.
    TweenRef& SetOwner(Object* owner);
    TweenRef& OnStart(std::function<void()> step);
    TweenRef& OnComplete(std::function<void()> step);
    // Stops the tween where it stands; no completion step.
    void Cancel();
    bool alive() const;
    TweenId id() const { return id_; }

    struct Awaiter {
        TweenSystem* system;
        TweenId id;
        bool await_ready() const noexcept;
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return {system_, id_}; }

private:
    TweenSystem* system_ = nullptr;
    TweenId id_;
};

class Tween {
public:
    static TweenRef Move(GameObject* target, Vec3 worldPosition, float seconds);
    static TweenRef MoveLocal(GameObject* target, Vec3 localPosition, float seconds);
    // To a z-rotation in degrees (local).
    static TweenRef Rotate(GameObject* target, float degrees, float seconds);
    static TweenRef Scale(GameObject* target, Vec3 localScale, float seconds);
    // Colour of the first sprite, image or text on the target.
    static TweenRef Color(GameObject* target, engine::Color color, float seconds);
    // Alpha of the first sprite, image or text on the target.
    static TweenRef Alpha(GameObject* target, float alpha, float seconds);
    // Fill amount (0..1) of the first image on the target.
    static TweenRef Fill(GameObject* target, float fill, float seconds);
    // Any float from `from` to `to`; `apply` gets each value. Dies with `owner`.
    static TweenRef Value(Object* owner, float from, float to, float seconds, std::function<void(float)> apply);
    // Cancels every tween on the target.
    static void CancelAll(GameObject* target);
};

// Owned by the Engine; advances every tween once a frame.
class TweenSystem {
public:
    TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    TweenId Create(Handle target, TweenProperty property, Vec3 to3, engine::Color toColor, float to1, float seconds);
    // The frame's tween step: advance, then run start and completion steps.
    void Step(float gameDelta, float realDelta);
    void CancelTarget(Handle target);
    void Clear();
    std::size_t activeCount() const { return active_; }

private:
    friend class TweenRef;
    friend struct TweenRef::Awaiter;
    friend class Tween;

    struct Data {
        std::uint32_t generation = 0;
        bool alive = false;
        bool started = false;
        bool finished = false;  // reached its end; completion step pending
        bool realTime = false;
        Handle target;
        Handle owner;  // none: lives as long as its target
        TweenProperty property = TweenProperty::Position;
        Ease ease = kDefaultEase;
        float delay = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
        Vec3 from3{}, to3{};
        engine::Color fromColor{}, toColor{};
        float from1 = 0.0f, to1 = 0.0f;
        std::uint64_t order = 0;  // creation order
    };
    // A tween's own steps, kept apart from what every frame reads of it
    // (steps_[i] belongs to tweens_[i]), so a frame sweeps less memory.
    struct Steps {
        std::function<void()> onStart;
        std::function<void()> onComplete;
        std::function<void(float)> apply;
    };
    Data* Get(TweenId id);
    Steps* StepsOf(TweenId id);
    bool Capture(Data& t);  // reads the start value; false when the target is gone
    bool Apply(Data& t, float k);
    void Kill(std::uint32_t index);
    void ReleaseDead();

    std::vector<Data> tweens_;
    std::vector<Steps> steps_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> dead_;  // killed, still listed in order_
    std::vector<std::uint32_t> order_;  // live tween indexes in creation order
    struct Event {
        std::uint32_t index;
        std::uint32_t generation;
        bool complete;
    };
    std::vector<Event> events_;
    std::uint64_t nextOrder_ = 1;
    std::size_t active_ = 0;
};

}  // namespace engine
