// HangingCurve: lays the middle points of a rope, a hose or a cable on a
// soft curve that hangs down between its two ends, every frame. The ends
// are left where others put them; a rope of `length` sags deeper the closer
// its ends come, and lies straight once they are `length` apart.
//   {"type": "HangingCurve", "points": ["Hose/P0", "Hose/P1", "Hose/P2"],
//    "length": 9, "swing": 0.05, "swingPeriod": 2.5}
#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

#include <vector>

namespace engine {

class HangingCurve : public Component {
public:
    std::vector<Ref<GameObject>> points;  // in order along the rope; the first and last are its ends
    float length = 5.0f;                  // world units of rope between the ends
    float swing = 0.0f;                   // world units the middle sways sideways; 0 = still
    float swingPeriod = 2.0f;             // seconds per sway

    // How deep the middle hangs below the straight line between ends this far apart (world units).
    float SagFor(float distance) const;

    void Update() override;

    static void Describe(ClassBuilder<HangingCurve>& c);

private:
    float time_ = 0.0f;
};

}  // namespace engine
