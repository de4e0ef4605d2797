// BackKeyButton: what the back key (Escape, Android's back) does in a scene
// when nothing is open in front (whatever is open takes the press first,
// see BackKey): it presses the first of its buttons that a finger could
// press now, as that finger would. In a makeover stage that is the
// settings button, so the back key pauses the game as a phone's back key
// is expected to (Home leaves from there; the panel takes the second press
// and closes); in a mini-game it is the game's own way back (the game-over
// card's back choice while that is up, else the back button).
#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

#include <vector>

class BackKeyButton : public engine::Component {
public:
    // In order: the first one shown, switched on and interactable is pressed.
    std::vector<engine::Ref<engine::GameObject>> buttons;

    void Update() override;

    static void Describe(engine::ClassBuilder<BackKeyButton>& c);
};
