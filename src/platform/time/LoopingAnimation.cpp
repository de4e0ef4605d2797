/*
 * Drives one value of its object's transform from a sine or a part-turn of the elapsed game time.
 * OnEnable turns the kind text into kind_ and stores the rest pose, Update advances time_ and has
 * Apply set the value, and OnDisable writes the matching rest value back.
 */
#include "platform/time/LoopingAnimation.h"

#include "platform/base/Log.h"
#include "platform/time/Time.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717959f;

}  // namespace

// The text is read here alone, so a kind changed while enabled takes effect at the next OnEnable.
void LoopingAnimation::OnEnable() {
    if (kind == "bob") kind_ = Kind::Bob;
    else if (kind == "spin") kind_ = Kind::Spin;
    else if (kind == "pulse") kind_ = Kind::Pulse;
    else if (kind == "sway") kind_ = Kind::Sway;
    else kind_ = Kind::Unknown;
    if (kind_ == Kind::Unknown && !reported_) {
        reported_ = true;
        Log::Error("LoopingAnimation on " + gameObject()->name() + ": unknown kind \"" + kind +
                   "\" (bob, spin, pulse, sway)");
    }
    const Transform& t = transform();
    restPosition_ = t.localPosition();
    restRotation_ = t.localRotation();
    restScale_ = t.localScale();
    time_ = 0.0f;
}

void LoopingAnimation::Update() {
    time_ += Time::deltaTime();
    Apply();
}

void LoopingAnimation::OnDisable() {
    // Only what the motion moves goes back: a part that a tween carried
    // somewhere while it pulsed stays where it was carried.
    Transform& t = transform();
    switch (kind_) {
        case Kind::Bob: t.SetLocalPosition(restPosition_); break;
        case Kind::Sway:
        case Kind::Spin: t.SetLocalRotation(restRotation_); break;
        case Kind::Pulse: t.SetLocalScale(restScale_); break;
        case Kind::Unknown: break;
    }
}

void LoopingAnimation::Apply() {
    if (kind_ == Kind::Unknown || period == 0.0f) return;
    // Worked out from the rest value and total time, not last frame's value, so rounding does not
    // pile up. With period 2 and time_ 0.5, cycles is 0.25, wave is 1 and a bob stands amplitude
    // above rest.
    const float cycles = time_ / period;
    const float wave = std::sin(kTwoPi * cycles);
    Transform& t = transform();
    switch (kind_) {
        case Kind::Bob: t.SetLocalPosition(restPosition_ + Vec3{0.0f, amplitude * wave, 0.0f}); break;
        case Kind::Sway: t.SetLocalRotation(restRotation_ + amplitude * wave); break;
        case Kind::Pulse: t.SetLocalScale(restScale_ * (1.0f + amplitude * wave)); break;
        // The floor leaves the part-turn, also for a negative period: cycles of -0.25 less -1
        // gives 0.75, so 270 degrees.
        case Kind::Spin: t.SetLocalRotation(restRotation_ + 360.0f * (cycles - std::floor(cycles))); break;
        case Kind::Unknown: break;
    }
}

void LoopingAnimation::Describe(ClassBuilder<LoopingAnimation>& c) {
    c.Field("kind", &LoopingAnimation::kind)
        .Field("amplitude", &LoopingAnimation::amplitude)
        .Field("period", &LoopingAnimation::period);
}

}  // namespace engine
