// GrownUpsGate: the check that stands before every link out of the game (a
// store page, a web page). A control that would open an address asks the
// gate instead; the gate shows three dice, one, two and three pips, at
// places drawn at random, and runs the control's steps only after one
// finger has slid from the one-pip die over the two-pip die to the
// three-pip die without lifting. Lifting early, touching a die out of turn
// or jumping faster than a finger moves starts the task again. The close
// button and the back key cancel it; cancelled, nothing the control would
// have done happens.
//
// While the gate is up it takes every touch (its backdrop lies over the
// whole screen), pauses game time, silences the listener, sets the input
// block `SettingHandler.isDrag` and keeps the back key from opening the
// exit pop-up. Closing, passed or cancelled, puts those four back exactly as
// they were when it opened (under the rate-us pop-up they stay paused).
//
// The gate of the running scene registers itself in `instance` (the last
// one created wins). Without a gate in the scene a link stays shut.
//   GrownUpsGate::Ask(*this, [this] { OpenThePage(); });
#pragma once

#include "platform/core/BackKey.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/Math.h"

#include <array>
#include <functional>
#include <vector>

class GrownUpsGate : public engine::Component {
public:
    static constexpr int kDice = 3;

    static inline GrownUpsGate* instance = nullptr;

    engine::Ref<engine::GameObject> panel;                 // the gate's layer, inactive while closed
    std::vector<engine::Ref<engine::GameObject>> dice;     // one, two and three pips, in that order
    std::vector<engine::Ref<engine::GameObject>> glows;    // shown behind a die once the finger has reached it
    // The strings drawn by the finger: one pip to two, two to three, and the
    // loose end from the last die reached to the finger.
    std::vector<engine::Ref<engine::Image>> links;
    std::vector<engine::Vec2> spots;  // where the dice may sit: local positions under their parent, canvas units
    float hitRadius = 95.0f;          // canvas units from a die's centre that count as reaching it
    float linkWidth = 34.0f;          // thickness of the drawn strings, canvas units
    // Canvas units per second of real time; a faster jump is no finger
    // sliding (a tap somewhere else) and starts the task again.
    float maxFingerSpeed = 4000.0f;

    // Shows the gate and runs `passed` once the task is done, provided the
    // asking component still exists then. Nothing runs when it is
    // cancelled. Without a gate in the scene, or while one is already up,
    // nothing at all happens.
    static void Ask(engine::Component& asker, std::function<void()> passed);

    bool isOpen() const { return open_; }
    // Closes the gate without running anything (the close button; the back key).
    void Cancel();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::ClassBuilder<GrownUpsGate>& c);

private:
    struct Saved {
        bool isDrag = false;
        bool stopEscacpe = false;
        float timeScale = 1.0f;
        float volume = 1.0f;
    };

    engine::BackKey::Closer backKey_;  // while the gate is up, the back key cancels it
    void Open(engine::Component& asker, std::function<void()> passed);
    void Close();
    void PlaceDice();
    void FollowFinger();
    void StartAgain();
    void Pass();
    void ShowLink(int index, engine::Vec2 from, engine::Vec2 to);
    void HideLinks();
    engine::Vec2 DieCentre(int index) const;
    void SwallowInput();

    bool open_ = false;
    bool stroke_ = false;      // a finger went down on the one-pip die and is still held
    int reached_ = 0;          // dice reached in this stroke, in order
    engine::Vec2 lastPoint_{};
    Saved saved_;
    engine::Ref<engine::Component> asker_;
    std::function<void()> passed_;
    // Ordered triples of spots (one, two, three pips) where the two-pip die
    // lies well off the straight line from one to three, so no straight
    // swipe passes all three.
    std::vector<std::array<int, kDice>> layouts_;
};
