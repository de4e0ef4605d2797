// AccidentManager: the accident scene. Reports the stage's start and plays
// the crash sound; the crash itself is scene content, whose end calls
// LoadScene, and handOffDelay later the game moves on to the workshop (unless
// input is blocked at that moment, or the child has meanwhile chosen a
// mini-game from the menu: the hand-off the child asked for wins).
#pragma once

#include "platform/objects/Component.h"

class AccidentManager : public engine::Component {
public:
    void Start() override;
    float handOffDelay = 0.0f;  // game time from the crash's end to the hand-off

    // The end of the crash: hands off to the workshop after handOffDelay.
    void LoadScene();
    void DelayScene();

    static void Describe(engine::ClassBuilder<AccidentManager>& c);
};
