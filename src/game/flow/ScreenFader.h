// ScreenFader: a cover over the whole screen whose opacity moves on every
// interface-drawing pass. A scene that carries one opens under the full
// cover and clears it in 1.25 s of game time; a routine about to leave the
// scene turns the fade round (TurnFade(1)) so that the screen darkens
// before the next scene loads. The fade follows game time, so it stands
// still while the game is paused.
#pragma once

#include "platform/drawing/Picture.h"
#include "platform/objects/Component.h"

class ScreenFader : public engine::Component {
public:
    // The fader of the current scene: the last one created.
    static inline ScreenFader* instance = nullptr;

    engine::Sprite FadingTexture;  // what covers the screen
    float FadingSpeed = 0.0f;      // change of opacity per second of game time
    float a = 1.0f;                // the cover's opacity, 0 (clear) to 1 (opaque)
    int Depth = -1000;             // interface drawing depth; lower lies further in front
    int FadingDirection = -1;      // -1 clears the cover, 1 darkens it

    // Turns the fade: 1 darkens the screen from now on, -1 clears it.
    void TurnFade(int direction);

    void Awake() override;
    void OnDestroy() override;
    // Back from a mini-game: this is the fader again, and its scene opens
    // under the full cover as a new one would.
    void OnSceneResumed() override;
    // Moves the opacity by one step and draws the cover.
    void OnGUI() override;

    static void Describe(engine::ClassBuilder<ScreenFader>& c);
};
