// AutoplayMove: one gesture the built-in player makes with its finger, and
// the play book a scene is played by. A book looks its scene over once when
// the scene loads (it keeps references, never searches per frame) and then,
// whenever the finger is free, says what it would do next from what the
// scene shows, or what it is waiting for.
#pragma once

#include "platform/base/Math.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Object.h"

namespace app {

struct AutoplayMove {
    enum class Kind {
        Tap,    // down at `from`, up on the next frame
        Drag,   // down at `from`, slide to `to` over `seconds`, let go
        Scrub,  // as Drag, then keep working around `to` until the tool is done
    };
    Kind kind = Kind::Tap;
    engine::Vec2 from;  // screen pixels
    engine::Vec2 to;    // screen pixels
    float seconds = 0.6f;
    // Scrub: half the size of the area swept around `to` (screen pixels); a
    // tool that runs on a rail (the wash bay's brush) sweeps with y = 0.
    engine::Vec2 sweep;
    // Scrub: the finger stays down while this collider takes part (a finished
    // tool has its collider switched off), and at most `maxHoldSeconds`.
    engine::Ref<engine::Collider2D> workingWhile;
    float maxHoldSeconds = 90.0f;
    // The thing must stay put for a moment before the finger goes for it
    // (it may still be sliding in); thrown fruit never does, and is swiped at once.
    bool needsStill = true;
    // What it acts on: an object, or, for what is not one (the ad card's
    // close button), a label.
    engine::Ref<engine::GameObject> target;
    engine::Vec2 targetAt;  // where the target object stood when the move was chosen (world)
    const char* label = "";
    const char* why = "";  // a few words for the trace
};

class AutoplayBook {
public:
    virtual ~AutoplayBook() = default;
    // The scene has loaded: find what will be watched.
    virtual void Look() = 0;
    // The next move, when there is one to take now.
    virtual bool NextMove(AutoplayMove& move) = 0;
    // The move it gave last has been made (a child remembers what it did).
    virtual void Taken(const AutoplayMove& move) { (void)move; }
    // What the book waits for when it has no move (a few words).
    virtual const char* waitingFor() const = 0;
};

}  // namespace app
