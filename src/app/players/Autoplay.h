// Autoplay: the built-in player. It plays the game as a child would, by the
// primary pointer alone (taps, slides and holds fed to the input system the
// way the script runner feeds `down`, `move` and `up`), deciding from what
// the scene shows: which buttons can be pressed, which tools are within
// reach, where the hint points. It never calls the game's operations.
// A round also opens both mini-games from their stages' drop-down menus:
// the fruit-cutting game from the wash bay (lost once, replayed, won) and
// the jigsaw from the paint booth; each goes back to its stage by itself.
//
//   Autoplay player(input, {.rounds = 1});
//   while (!player.finished()) { player.BeforeFrame(); engine.RunFrame(); }
//
// Call BeforeFrame once before every frame. Each step goes to the trace
// (kind "autoplay": step, target, why). A round ends when the main menu is
// back after the sticker stage. With nothing it can do for 30 s of the
// simulated clock with the finger up (unscaled, so a paused game cannot
// hide it), or the same step on the same thing eight times in a row, it
// gives up: finished() and stuck() turn true and stuckLine() says where.
#pragma once

#include "app/players/AutoplayChooser.h"
#include "app/players/AutoplayGesture.h"
#include "app/players/AutoplayMove.h"
#include "platform/drawing/DrawList.h"
#include "platform/input/Input.h"

#include <functional>
#include <string>

namespace app {

struct AutoplaySettings {
    int rounds = 1;                      // 0: until stopped
    double stuckSeconds = 30.0;          // nothing to do for this long: stuck
    std::function<void(int round)> roundDone;  // after each round (1, 2, ...)
};

class Autoplay {
public:
    Autoplay(engine::InputSystem& input, AutoplaySettings settings);
    ~Autoplay();

    // Looks at the scene and moves the finger for the coming frame.
    void BeforeFrame();

    bool finished() const { return finished_; }
    bool stuck() const { return stuck_; }
    const std::string& stuckLine() const { return stuckLine_; }
    int roundsDone() const { return roundsDone_; }

    // Draws the finger (a ring at the pointer, filled while it is down).
    void DrawFinger(engine::DrawList& frame) const;

private:
    enum class Phase { Free, Reacting, Moving };

    void SceneChanged();
    void Decide();
    bool SameMove(const AutoplayMove& a, const AutoplayMove& b) const;
    void Begin(const AutoplayMove& move);
    void Continue();
    void Lift();
    void Trace(const char* step, const AutoplayMove& move);
    void TraceWait(const char* what);
    void GiveUp(const std::string& reason);

    engine::InputSystem& input_;
    AutoplaySettings settings_;
    AutoplayChooser chooser_;
    int roundsDone_ = 0;
    double endAfter_ = -1.0;   // seconds left before the run ends (after the last round)

    Phase phase_ = Phase::Free;
    AutoplayMove move_;        // the move looked at before it is made
    AutoplayGesture gesture_;  // the move being made
    double phaseTime_ = 0.0;   // seconds the move has been looked at
    double cooldown_ = 0.0;    // seconds before the next look

    double idle_ = 0.0;        // seconds since the last step on a new target or scene
    const engine::GameObject* lastTarget_ = nullptr;
    int repeats_ = 0;          // steps on lastTarget_ since the last new one
    const char* lastLabel_ = "";
    const char* waitingTraced_ = nullptr;
    std::string lastStep_;

    bool finished_ = false;
    bool stuck_ = false;
    std::string stuckLine_;
};

}  // namespace app
