#include "platform/time/HangingCurve.h"

#include "platform/time/Time.h"

#include <cmath>

namespace engine {

float HangingCurve::SagFor(float distance) const {
    if (distance >= length || length <= 0.0f) return 0.0f;
    // The depth of a rope hung from both ends as two straight halves: half
    // its length with the ends together, none when taut. A parabola's own
    // length formula (d + 8h²/3d) would be closer near taut but wrong for
    // close ends, where the rope must hang deepest.
    return 0.5f * std::sqrt(length * length - distance * distance);
}

void HangingCurve::Update() {
    const std::size_t count = points.size();
    if (count < 3) return;
    GameObject* first = points.front().get();
    GameObject* last = points.back().get();
    if (first == nullptr || last == nullptr) return;
    time_ += Time::deltaTime();
    const Vec3 a = first->transform().position();
    const Vec3 b = last->transform().position();
    const float sag = SagFor(Length((b - a).xy()));
    const float sway = swingPeriod != 0.0f ? swing * std::sin(6.2831853f * time_ / swingPeriod) : 0.0f;
    for (std::size_t i = 1; i + 1 < count; ++i) {
        GameObject* point = points[i].get();
        if (point == nullptr) continue;
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const float bend = 4.0f * t * (1.0f - t);  // 0 at the ends, 1 in the middle
        point->transform().SetPosition(Lerp(a, b, t) + Vec3{sway * bend, -sag * bend, 0.0f});
    }
}

void HangingCurve::Describe(ClassBuilder<HangingCurve>& c) {
    c.Field("points", &HangingCurve::points)
        .Field("length", &HangingCurve::length)
        .Field("swing", &HangingCurve::swing)
        .Field("swingPeriod", &HangingCurve::swingPeriod);
}

}  // namespace engine
