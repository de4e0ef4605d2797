// AssistedPlay: play for the youngest and for children who cannot drag.
// While it is switched on (the grown-ups' corner), a touch anywhere makes
// the next step of the game happen: the move the built-in player would make
// next, chosen by the same play books from what the scene shows, is made by
// a finger of the assist's own that goes on only while the child's finger
// is down (and, after a quick tap, long enough for a tool to reach its
// place and work there a moment). It stands between the finger and the
// game (an engine::PointerFilter), so the stages see an ordinary finger.
// Lifting the finger pauses the step (the tool is let go, the game answers
// as it always does); nothing moves on by itself between touches.
//
// What the child does by hand still works and is never fought: a touch on
// a button (the links out, the grown-ups' gate, the exit question and the
// settings among them) or on something tapped as one (a paint pot, the
// jack's handle) is an ordinary touch, and so is a touch that moves away
// from where it went down (a drag by hand, a swipe), also in the middle of
// an assisted step. The assist itself never answers what is for a grown-up
// (the privacy panel, the consent question, the exit question).
//
//   AssistedPlay assist([] { return GrownUpsCorner::AssistedPlayOn(); });
//   input.SetPointerFilter(&assist);
//
// Each step goes to the trace (kind "autoplay" with "assisted": true).
#pragma once

#include "app/players/AutoplayChooser.h"
#include "app/players/AutoplayGesture.h"
#include "platform/base/Math.h"
#include "platform/drawing/DrawList.h"
#include "platform/input/Input.h"

#include <functional>

namespace app {

class AssistedPlay final : public engine::PointerFilter {
public:
    // `on`: asked as each touch begins whether assisted play is on.
    explicit AssistedPlay(std::function<bool()> on);
    ~AssistedPlay() override;
    AssistedPlay(const AssistedPlay&) = delete;
    AssistedPlay& operator=(const AssistedPlay&) = delete;

    void Filter(bool& held, engine::Vec2& position) override;

    // Draws the child's touch and the assist's fingertip while it makes a
    // step (a demo, a screenshot).
    void DrawFinger(engine::DrawList& frame) const;

private:
    enum class Mode {
        Up,         // no touch
        Deciding,   // a touch has gone down: a tap, a hold or a drag by hand?
        Hand,       // the child's own touch, passed on as it is
        Assisting,  // the assist's finger makes the step
        HandingOver,  // the assist's finger has lifted; the child's touch begins next
        Spent,      // the step is over; nothing more until the finger lifts
    };

    void Touched(bool& held, engine::Vec2& position);
    void Decide(bool& held, engine::Vec2& position);
    void Assist(bool pressed, bool& held, engine::Vec2& position);
    bool BeginStep();
    // The step is over (done, paused or taken over): the assist's finger lifts.
    void EndStep(Mode next, const char* step, const char* why, bool& held, engine::Vec2& position);
    // Farther than `world` units from where the finger went down.
    bool MovedAway(engine::Vec2 position, float world) const;
    void Trace(const char* step, const char* why) const;

    std::function<bool()> on_;
    AutoplayChooser chooser_;
    AutoplayGesture gesture_;
    Mode mode_ = Mode::Up;
    bool fingerWasHeld_ = false;
    engine::Vec2 finger_;      // the child's finger (screen pixels); the fruit game cuts nearest it
    engine::Vec2 pressAt_;     // where the child's finger went down
    engine::Vec2 assistAt_;    // the assist's finger
    double deciding_ = 0.0;    // seconds the touch has been down undecided
    double strokeLeft_ = 0.0;  // seconds the step goes on after the finger has lifted
};

}  // namespace app
