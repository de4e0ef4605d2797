// PaintManager: the paint booth. The car slides in and a row of paint pots
// rises; the child taps a colour, the pots leave and the spray gun flies
// in. While the gun's nozzle is over the car the spray and its sound run and
// the nozzle dips; while it is over the car overlay of the chosen colour
// that overlay grows a little more opaque and the bar fills.
// Past 90 % the gun and its hose go, a burst and the completion sound play
// and the Next button shows; it hands off to the decoration stage.
//
// The chosen colour's index outlives the scene: the decoration stage reads
// it to show the car in the colour painted here. Rates are per sixtieth of
// a second of game time, the same at any frame rate.
//
// The play is one routine, Booth(), that reads top to bottom, awaiting the
// tweens, the colour pressed and the car painted (Signals).
//
// Choices made for the child: one colour is taken per visit to the pots (a
// second tap while they leave does nothing); the pots leave the screen
// whatever its shape; the bar shows how much of the way to painted the
// overlay has come, full only when the car is painted.
#pragma once

#include "game/stages/StageMove.h"
#include "game/stages/ToolHome.h"
#include "platform/base/Math.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Animator.h"
#include "platform/time/Routine.h"

#include <vector>

class PaintManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> car;
    engine::Ref<engine::GameObject> Gun;        // named "Gun"; its third child dips while spraying
    engine::Ref<engine::GameObject> indicator;  // the car's glow: shown while the gun sprays on it
    engine::Ref<engine::GameObject> toolHint;   // the arrow over the pots, then over the gun, while they wait
    engine::Ref<engine::GameObject> GunColl;    // the nozzle
    engine::Ref<engine::GameObject> carPoly;    // the car body the gun sprays over
    engine::Ref<engine::GameObject> grid;       // the colour buttons; button i calls GridPressed(i)
    engine::Ref<engine::GameObject> setBtn;
    engine::Ref<engine::GameObject> nextBtn;
    engine::Ref<engine::GameObject> gameBtn;    // the mini-game menu button (may be empty)
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::GameObject> filling;    // the bar's fill image
    // One entry per colour, in the grid's order (the decoration stage uses it too).
    std::vector<engine::Ref<engine::GameObject>> colors;  // the first child carries the colour's spray
    std::vector<engine::Ref<engine::GameObject>> cars;    // the car overlays: a sprite and the paintable area
    engine::Ref<engine::ParticleSystem> FoamParticles;    // the spray of the chosen colour
    engine::Ref<engine::ParticleSystem> burst;               // a burst at the choice and at the end

    // The index of the chosen colour, 0 until a colour is chosen in this run.
    static inline int chosenColorIndex = 0;

    // The scene's numbers for the play (world units, degrees, seconds).
    game::StageMove carDrivesIn;      // where the car drives in to (local to its parent)
    game::StageMove potsRise;         // where the pots rise to (local to their parent)
    float potsLeaveY = 0.0f;          // the pots leave to this height, or lower on a taller screen
    float potsLeaveSeconds = 0.0f;
    float potRowTop = 0.0f;           // the depth of the pots' row below its top edge
    game::StageMove gunComesIn;       // where the spray gun rests once within reach, and its move there
    float musicAfterSeconds = 0.0f;   // the booth's music starts this long after the stage
    float paintStep = 0.0f;           // overlay opacity per sixtieth of a second of painting
    float paintDone = 0.0f;           // an overlay past this is painted
    float gunTiltDegrees = 0.0f;      // the gun's fifth child while it paints the car
    float gunTiltSeconds = 0.0f;
    float gunTiltBackSeconds = 0.0f;  // its turn back once the gun is let go

    void Start() override;
    void Update() override;
    // A colour button: chooses colour `index` (0 .. colours - 1).
    void GridPressed(int index);
    // The Next button: on to the decoration stage (ignored while input is blocked).
    void NextBtnPressed();

    static void Describe(engine::ClassBuilder<PaintManager>& c);

private:
    void FindParts();
    // The whole play, from the car driving in to the Next button.
    engine::Routine Booth();
    engine::Routine CarSoundSoon();
    void PickUp();
    void Hold();
    void Release();
    void Paint();
    void Completion();
    void TiltGunPart(float degrees, float seconds);

    engine::Vec3 location;
    engine::Vec3 pickedUpAt;
    engine::Ref<engine::GameObject> DragObject;
    engine::Vec3 grip_;  // the gun's origin minus its nozzle, taken at pick-up

    // Found once, so the per-frame step needs no lookups.
    engine::Ref<engine::Collider2D> gunBox_, nozzle_, carBody_;
    engine::Ref<engine::Animator> gunAnimator_;
    engine::Ref<engine::GameObject> gunPart_;  // the gun's third child
    engine::Ref<engine::Image> fill_;
    std::vector<engine::Ref<engine::SpriteRenderer>> overlaySprites_;
    std::vector<engine::Ref<engine::Collider2D>> overlayBoxes_;
    bool gunIsNamedGun_ = false;
    game::ToolHome gunHome_;     // where the gun rests once it has flown in
    int pressedColour_ = -1;        // the pot pressed, for the play (-1: none yet)
    engine::Signal colourPressed_;  // a pot is pressed
    engine::Signal painted_;        // the chosen colour covers the car
    float paintFrom_ = 0.0f;     // the chosen overlay's opacity when it was chosen
};
