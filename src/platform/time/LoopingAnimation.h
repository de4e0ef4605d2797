// LoopingAnimation: a simple endless motion that needs no clip file, for
// things that should look alive (a bobbing arrow, a turning wheel, a
// pulsing button). Runs in game time while enabled, around the pose the
// object has when it becomes enabled, and puts what it moves (position,
// rotation or scale) back when disabled; the rest is left as it is.
//   {"type": "LoopingAnimation", "kind": "bob", "amplitude": 0.2, "period": 1}
// Kinds: "bob" moves up and down by amplitude (world units), "sway" rocks by
// amplitude degrees, "pulse" grows and shrinks by amplitude (0.1 = 10 %),
// "spin" turns once per period (a negative period turns clockwise).
#pragma once

#include "platform/objects/Component.h"

#include <string>

namespace engine {

class LoopingAnimation : public Component {
public:
    std::string kind = "bob";
    float amplitude = 0.2f;
    float period = 1.0f;  // seconds per cycle

    // Seconds since it was enabled.
    float time() const { return time_; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    static void Describe(ClassBuilder<LoopingAnimation>& c);

private:
    enum class Kind { Bob, Spin, Pulse, Sway, Unknown };
    void Apply();

    Kind kind_ = Kind::Unknown;
    float time_ = 0.0f;
    Vec3 restPosition_;
    float restRotation_ = 0.0f;
    Vec3 restScale_;
    bool reported_ = false;  // an unknown kind is reported once
};

}  // namespace engine
