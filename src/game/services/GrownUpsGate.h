// GrownUpsGate: the check that stands before every link out of the game (a
// store page, a web page) and before the grown-ups' corner. A control that
// would open one asks the gate instead; the gate shows a task that needs
// reading and a grown-up's numbers (GateTask: three numbers in words, or
// three products), different each time, to answer on a keypad of digits.
// It runs the control's steps only once the six digits are right. A wrong
// answer deals a new task and says nothing of the right one; the close
// button and the back key cancel it, and nothing the control would have
// done happens. For a child who cannot read, the card's picture of a
// grown-up and a short sound when it opens say to fetch one; nothing in it
// rewards trying (the keys are silent, a wrong answer only changes the task).
//
// While the gate is up it takes every touch (its backdrop lies over the
// whole screen), pauses game time, silences the listener, sets the input
// block `SettingsPanel.inputBlocked` and keeps the back key from opening the
// exit pop-up. Closing, passed or cancelled, puts those four back exactly as
// they were when it opened (under the rate-us pop-up they stay paused).
//
// Every step is traced (kind "gate": "open" and "fail" with the task's
// text, "pass", "cancel"), so a script can read the task as a grown-up would.
//
// The gate of the running scene registers itself in `instance` (the last
// one created wins). Without a gate in the scene a link stays shut.
//   GrownUpsGate::Ask(*this, [this] { OpenThePage(); });
#pragma once

#include "platform/input/BackKey.h"

#include "game/services/GateTask.h"
#include "game/services/GrownUpsPause.h"
#include "platform/drawing/Text.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

#include <functional>
#include <string>

class GrownUpsGate : public engine::Component {
public:
    static inline GrownUpsGate* instance = nullptr;

    engine::Ref<engine::GameObject> panel;  // the gate's layer, inactive while closed
    engine::Ref<engine::Text> taskText;     // the task, in words
    engine::Ref<engine::Text> entryText;    // the digits tapped so far
    std::string fetchSound = "Grown Up";    // played as the gate opens: go and fetch a grown-up

    // Shows the gate and runs `passed` once the task is done, provided the
    // asking component still exists then; `cancelled`, when given, runs
    // instead when the gate is cancelled (same proviso). Without a gate in
    // the scene, or while one is already up, nothing at all happens and
    // the answer is false.
    static bool Ask(engine::Component& asker, std::function<void()> passed, std::function<void()> cancelled = {});

    bool isOpen() const { return open_; }
    const GateTask& task() const { return task_; }
    // A digit key of the keypad (0 to 9); the sixth digit decides.
    void Key(int digit);
    // Closes the gate without running anything (the close button; the back key).
    void Cancel();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::ClassBuilder<GrownUpsGate>& c);

private:
    engine::BackKey::Closer backKey_;  // while the gate is up, the back key cancels it
    void Open(engine::Component& asker, std::function<void()> passed, std::function<void()> cancelled);
    void Close();
    void DealTask();
    void ShowEntry();
    void Pass();
    void PlayFetchSound() const;
    static void SwallowInput();

    bool open_ = false;
    GateTask task_;
    std::string typed_;
    GrownUpsPause pause_;  // the game behind the gate waits, hushed
    engine::Ref<engine::Component> asker_;
    std::function<void()> passed_;
    std::function<void()> cancelled_;
};
