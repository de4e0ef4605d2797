/*
 * Moves an object through a clip, relative to the pose it had when Play began. Play stores that
 * pose in rest_; Update advances the time, and Advance writes the new pose and sends the events
 * the step passed. An event's handler may itself call Play or Stop, so both raise serial_:
 * FireEvents sees the change and returns false, and a looping Advance then leaves the new state
 * alone.
 */
#include "platform/time/Animator.h"

#include "platform/objects/Engine.h"
#include "platform/time/Time.h"
#include "platform/time/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A frame much longer than a looping clip wraps it at most this often; the
// rest of the frame is dropped (its events are skipped).
constexpr int kMaxWrapsPerFrame = 64;

// Below every event time: a range starting here includes events at 0.
constexpr float kFromStart = -1.0f;

ColorTarget* ColorOf(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (ColorTarget* target = c->colorTarget()) return target;
    }
    return nullptr;
}

}  // namespace

void Animator::Play(std::string clipName) {
    auto loaded = AnimationClip::Load(Engine::Current().config().contentDir, clipName);
    // Back to rest before the pose is read below, or a restart halfway would take the offset in:
    // rest x 1 with offset 0.2 would become a rest of 1.2. A clip that ran to its end is no longer
    // playing, so its last pose stays and becomes the new rest.
    if (playing_) RestorePose();
    ++serial_;
    clip = std::move(clipName);
    current_ = std::move(loaded);
    playing_ = current_ != nullptr;
    time_ = 0.0f;
    if (!playing_) return;
    const Transform& t = transform();
    rest_.position = t.localPosition();
    rest_.rotation = t.localRotation();
    rest_.scale = t.localScale();
    const ColorTarget* color = ColorOf(*gameObject());
    rest_.alpha = color != nullptr ? color->tweenColor().a : 1.0f;
    ApplyPose(0.0f);
    // Events at the very start fire now, once.
    FireEvents(kFromStart, 0.0f);
}

void Animator::Stop() {
    ++serial_;
    if (playing_) RestorePose();
    playing_ = false;
}

void Animator::Start() {
    if (playOnStart && !clip.empty() && !playing_) Play(clip);
}

void Animator::Update() { Advance(Time::deltaTime() * std::max(speed, 0.0f)); }

void Animator::Advance(float seconds) {
    if (!playing_ || seconds <= 0.0f) return;
    const std::shared_ptr<const AnimationClip> clipNow = current_;  // kept alive through the events
    const float duration = clipNow->duration;
    float next = time_ + seconds;
    if (!clipNow->loop) {
        const bool ended = next >= duration;
        next = std::min(next, duration);
        const float from = time_;
        time_ = next;
        ApplyPose(next);
        // Cleared before the events go out, so that an event at the end may call Play and the new
        // clip keeps playing.
        if (ended) playing_ = false;
        FireEvents(from, next);
        return;
    }
    int wraps = 0;
    // One round per lap. With duration 1, time_ 0.9 and a step of 0.3: events in (0.9, 1], then
    // those at 0, then next is 0.2 and the call after the loop sends (0, 0.2].
    while (next >= duration) {
        if (!FireEvents(time_, duration)) return;
        next -= duration;
        time_ = 0.0f;
        if (!FireEvents(kFromStart, 0.0f)) return;
        // A 0.01 s clip in a 1 s frame has about 100 laps: 64 send events, then fmod brings next
        // below the duration and the loop ends.
        if (++wraps == kMaxWrapsPerFrame) next = std::fmod(next, duration);
    }
    const float from = time_;
    time_ = next;
    ApplyPose(next);
    FireEvents(from, next);
}

bool Animator::FireEvents(float after, float upTo) {
    const std::uint64_t serial = serial_;
    // Held here because a handler's Play replaces current_ while this loop walks its events.
    const std::shared_ptr<const AnimationClip> clipNow = current_;
    for (const AnimationEvent& e : clipNow->events) {
        // Open below and closed above, so an event on the border of two steps is sent once.
        if (e.time <= after || e.time > upTo) continue;
        gameObject()->SendMessage(e.method, e.arg);
        if (serial_ != serial) return false;
    }
    return true;
}

void Animator::ApplyPose(float at) {
    Transform& t = transform();
    // The pose is worked out from rest_, not from the last frame, so nothing adds up over time.
    // Parts without a track are not written.
    if (!current_->position.empty()) {
        const Vec2 offset = current_->position.Sample(at);
        t.SetLocalPosition(rest_.position + Vec3{offset.x, offset.y, 0.0f});
    }
    if (!current_->rotation.empty()) t.SetLocalRotation(rest_.rotation + current_->rotation.Sample(at));
    if (!current_->scale.empty()) {
        const Vec2 s = current_->scale.Sample(at);
        t.SetLocalScale({rest_.scale.x * s.x, rest_.scale.y * s.y, rest_.scale.z});
    }
    if (!current_->alpha.empty()) {
        if (ColorTarget* color = ColorOf(*gameObject())) {
            Color c = color->tweenColor();
            c.a = rest_.alpha * current_->alpha.Sample(at);
            color->SetTweenColor(c);
        }
    }
}

void Animator::RestorePose() {
    if (!current_) return;
    Transform& t = transform();
    // Only what the clip has tracks for is put back; other changes made meanwhile stay.
    if (!current_->position.empty()) t.SetLocalPosition(rest_.position);
    if (!current_->rotation.empty()) t.SetLocalRotation(rest_.rotation);
    if (!current_->scale.empty()) t.SetLocalScale(rest_.scale);
    if (!current_->alpha.empty()) {
        if (ColorTarget* color = ColorOf(*gameObject())) {
            Color c = color->tweenColor();
            c.a = rest_.alpha;
            color->SetTweenColor(c);
        }
    }
}

void Animator::Describe(ClassBuilder<Animator>& c) {
    c.Field("clip", &Animator::clip).Field("playOnStart", &Animator::playOnStart).Field("speed", &Animator::speed);
    c.Method("Play", &Animator::Play).Method("Stop", &Animator::Stop);
    // The clip's events call operations of this object's components.
    c.Check([](const Animator& animator, LoadContext& ctx, const std::string& where) {
        if (animator.clip.empty()) return;
        const auto clip = AnimationClip::Load(ctx.contentDir(), animator.clip);
        if (clip == nullptr) return;  // reported by the load, and when it is played
        for (const AnimationEvent& e : clip->events) {
            if (animator.gameObject()->Answers(e.method)) continue;
            // Returns at the first event nobody answers, so one animator gives at most one such
            // error.
            return ctx.Error(where + ".clip: the animation \"" + animator.clip + "\" calls \"" + e.method +
                             "\"; no component of \"" + animator.gameObject()->name() + "\" has that operation");
        }
    });
}

}  // namespace engine
