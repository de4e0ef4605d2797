// StageMove: a move a stage's play makes, as its scene sets it: to a place
// (world units, or local where the stage says so) over some seconds.
#pragma once

#include "platform/base/Math.h"
#include "platform/objects/ClassInfo.h"

namespace game {

struct StageMove {
    engine::Vec3 to;
    float seconds = 0.0f;

    static void Describe(engine::ClassBuilder<StageMove>& c) {
        c.Field("to", &StageMove::to).Field("seconds", &StageMove::seconds, 0.0f, 60.0f);
    }
};

}  // namespace game
