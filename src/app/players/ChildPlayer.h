// ChildPlayer: a seeded player that plays as a small child does, to test
// that whatever state touches can reach, the game can still be finished.
// It taps and double-taps at things and anywhere, drags what it finds and
// lets go anywhere, grabs tools while they are still moving in, holds a
// tool on the car and lifts at a random moment, presses the back key, opens
// the mini-game menu, takes trips to the mini-games and back, and puts a
// second finger down during drags. Its touches reach the game as touches
// through the same EventReader as a phone's, so a second finger is what a
// real one would be. It never presses the settings button,
// the home button, the exit pop-up's Yes, the grown-ups' gate or a button
// that opens it (the autoplay leaves those alone too); each action goes to
// the trace (kind "child").
//
//   ChildPlayer child(input, seed, "FruitOption");  // opens the fruit game first
//   while (playing) { child.BeforeFrame(); engine.RunFrame(); }
//   child.Finish();  // every finger up, before the autoplay takes over
#pragma once

#include "platform/input/Input.h"
#include "platform/sdl/EventReader.h"

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace app {

class ChildPlayer {
public:
    // `firstOption`: a drop-down option to open first ("FruitOption"), or empty.
    ChildPlayer(engine::InputSystem& input, std::uint64_t seed, std::string firstOption = {});

    // Feeds this frame's touches.
    void BeforeFrame();
    // Lifts every finger and lets the back key go; a settings panel left
    // open (the back key opens it in a stage) gets one more press, which
    // closes it, in the coming frame.
    void Finish();

private:
    enum class Kind { Down, Move, Up, Back, Wait };
    struct Event {
        Kind kind;
        int finger = 1;
        engine::Vec2 at{};  // screen pixels
    };
    // One frame's events.
    using Frame = std::deque<Event>;

    void Plan();
    void Trace(const std::string& what, const std::string& target);
    void Send(const Event& e);
    // A point on something touchable (a switched-on collider or an interactable button), or anywhere.
    bool PickTarget(engine::Vec2& at, std::string& name, bool buttonsOnly = false);
    engine::Vec2 Anywhere();
    bool Forbidden(engine::Vec2 at) const;
    bool FindButtonPoint(const std::string& name, engine::Vec2& at) const;

    void Tap(engine::Vec2 at, int gapFrames = 1);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames, int holdFrames, bool secondFinger);
    void Idle(int frames);

    engine::InputSystem& input_;
    engine::EventReader reader_;
    std::mt19937_64 rng_;
    std::string firstOption_;
    int openingStep_ = 0;  // the first trip: menu, then option
    std::deque<Frame> frames_;
    bool down_[3] = {false, false, false};
};

}  // namespace app
