// AutoplayGesture: the way the built-in player's finger goes through one
// move, frame by frame: down at the move's start, a slide to its end over
// the move's seconds, then a moment's rest on the place (a drag), or round
// and round over the work until the tool is put away (a scrub). The
// autoplay and assisted play both move their finger by it, and draw it
// the same way.
#pragma once

#include "app/players/AutoplayMove.h"
#include "platform/base/Math.h"
#include "platform/drawing/DrawList.h"

#include <string>

namespace app {

class AutoplayGesture {
public:
    // The finger goes down at move.from in this frame.
    void Start(const AutoplayMove& move, double frameSeconds);
    // One frame on: where the finger is now; false when the move is over
    // and the finger lifts.
    bool Step(engine::Vec2& finger);
    const AutoplayMove& move() const { return move_; }

private:
    enum class Phase { Sliding, Working, Lifting };

    AutoplayMove move_;
    Phase phase_ = Phase::Lifting;
    double frameSeconds_ = 1.0 / 60.0;
    double phaseTime_ = 0.0;  // seconds in the current phase
    int slideFrames_ = 1;
    int slideFrame_ = 0;
};

// The player's fingertip at a screen point: a ring, filled while it is down.
void DrawFingertip(engine::DrawList& frame, engine::Vec2 at, bool held);

// The words the trace gives a move: its step ("tap", "drag", "scrub") and
// what it acts on (the object's name, or the move's label).
const char* StepName(const AutoplayMove& move);
std::string TargetName(const AutoplayMove& move);

}  // namespace app
