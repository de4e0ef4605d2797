// WashingManager: the wash bay. The lift raises the car, then the child
// works three hand tools over it one after the other: the foam gun covers
// the car's seven surface patches with foam, the brush ("Roller", which
// runs only along y = 0) wipes the foam off patch by patch, and the shower
// rinses the last of it away. Each tool fills its own progress bar and the
// dirt fades as the brush and the shower work. When the car is rinsed the
// lift lowers, the Next button shows, and it hands off to the paint booth.
//
// The play is one routine, Wash(), that reads top to bottom: the lift, then
// each tool brought within reach and awaited until its work is done (a
// Signal the per-frame work fires), then the lift down and the Next button.
// A finished tool's collider is switched off; the three counters (the
// current patch of each tool) are never reset. Rates are per sixtieth of a second of game time, so the
// tools take as long at any frame rate as at 60 frames a second. A bar shows the work
// really done, and the frame that finishes a tool's last patch finishes the
// tool: a full bar is never left standing over unfinished work.
//
// Choices made for the child: the foam spray and its sound stop while the
// gun's nozzle is off the car (as in the paint booth), and the arrow hint
// comes back when the brush is let go before its work is done.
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

#include <array>
#include <vector>

class WashingManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> jack;
    engine::Ref<engine::GameObject> Gun;          // named "Gun"; its fifth child tilts while foaming
    engine::Ref<engine::GameObject> shower;       // named "Shower"
    engine::Ref<engine::GameObject> GunColl;      // the gun's nozzle
    engine::Ref<engine::GameObject> showerColl;   // the shower head
    engine::Ref<engine::GameObject> carPoly;      // the car body
    engine::Ref<engine::GameObject> roller;       // named "Roller"
    engine::Ref<engine::GameObject> rollerColl;   // the brush's working face
    engine::Ref<engine::GameObject> next;
    engine::Ref<engine::GameObject> setBtn;
    engine::Ref<engine::GameObject> indicator;    // the car's glow: shown while the gun or the shower works on it
    engine::Ref<engine::GameObject> brushHint;    // points at the brush
    engine::Ref<engine::GameObject> toolHint;     // points at the gun, then the shower, while it waits to be taken
    engine::Ref<engine::GameObject> gameBtn;      // the mini-game menu button (may be empty)
    std::vector<engine::Ref<engine::GameObject>> dirtSpots;  // the dirt, each with a sprite
    // The seven patches, each with a collider, a renderer whose alpha is the
    // foam on it, and a first child whose sprite shows that foam.
    std::vector<engine::Ref<engine::GameObject>> foamPatches;
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::GameObject> filling;
    engine::Ref<engine::GameObject> dryBar;
    engine::Ref<engine::GameObject> dryFilling;
    engine::Ref<engine::GameObject> showerBar;
    engine::Ref<engine::GameObject> showerFilling;
    engine::Ref<engine::ParticleSystem> FoamParticles;
    engine::Ref<engine::ParticleSystem> ShowerWater;  // its object is on while the shower is held
    engine::Ref<engine::ParticleSystem> bubble;
    // The current patch of each tool; a tool is done once its counter passes 6.
    int foamCount = 0;
    int brushCount = 0;
    int showerCount = 0;
    engine::Ref<engine::ParticleSystem> rinseDoneBurst;  // the shower is done
    engine::Ref<engine::ParticleSystem> foamDoneBurst;     // the foam gun is done
    engine::Ref<engine::ParticleSystem> brushDoneBurst;     // the brush is done

    // The scene's numbers for the play (world units, degrees, seconds; the
    // tools' rates are per sixtieth of a second over the current patch).
    game::StageMove liftRaises;        // where the lift raises the car to
    float liftSoundAfterSeconds = 0.0f;  // the lift's sound starts this long into the rise
    game::StageMove liftLowers;        // and lowers it to at the end
    float nextAfterSeconds = 0.0f;     // the wait after the lift is down, before the Next button
    game::StageMove gunComesIn;        // where each tool rests once within reach, and its move there
    game::StageMove brushComesIn;
    game::StageMove showerComesIn;
    game::StageMove brushLeaves;       // the finished brush, out of the scene
    float brushY = 0.0f;               // the line the brush runs along, between two x
    float brushMinX = 0.0f;
    float brushMaxX = 0.0f;
    float foamStep = 0.0f;             // opacity added by the foam gun
    float foamDone = 0.0f;             // a patch passing this is foamed
    float wipeStep = 0.0f;             // opacity taken by the brush
    float wipeDone = 0.0f;             // a patch down to this is wiped
    float rinseStep = 0.0f;            // opacity taken by the shower
    float rinseDone = 0.0f;            // a patch down to this is rinsed
    float gunTiltDegrees = 0.0f;       // the gun's fifth child while it foams the car
    float gunTiltSeconds = 0.0f;
    float gunTiltBackSeconds = 0.0f;   // its turn back once the gun is let go
    float wipedDirtAlpha = 0.0f;       // the dirt, as each patch is wiped
    float wipedDirtSeconds = 0.0f;
    float rinsedDirtSeconds = 0.0f;    // the dirt gone, as each of the first patches is rinsed

    void Start() override;
    void Update() override;
    // The Next button: on to the paint booth (ignored while input is blocked).
    void NextBtnPressed();

    static void Describe(engine::ClassBuilder<WashingManager>& c);

private:
    enum class Work { None, Foaming, Wiping, Rinsing };
    // A hand tool and what the per-frame step needs of it, found once.
    struct Tool {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Collider2D> collider;
        engine::Ref<engine::Animator> animation;
        Work work = Work::None;
        game::ToolHome home;  // where it rests once within reach
        engine::Ref<engine::Collider2D> workingPoint;  // held by it (none: held by its origin)
    };
    static constexpr int kPatches = 7;

    void FindParts();
    // Records each patch's opacity as the next tool's work on it begins.
    void TakeWorkStart();
    // Each patch's foam as solid bubbles: a foamed patch shows whole, one
    // short of foamed or partly wiped shows fainter.
    void ShowFoam();
    // Shows on `bar` the patches done and the share of the current one.
    void ShowWork(const engine::Ref<engine::Image>& bar, int patchesDone, float doneAt) const;
    void GunArrived();
    void Press();
    void Hold();
    void Release();
    void Foaming();
    void Wiping();
    void Rinsing();
    // The whole play, from the lift rising to the Next button.
    engine::Routine Wash();
    engine::Routine JackSoundSoon();
    // The frame that finishes a tool's last patch: the play carries on.
    void GunDone();
    void RollerDone();
    void ShowerDone();
    void GunPutAway();
    engine::TweenRef RollerPutAway();  // the brush's move away, to await
    void ShowerPutAway();
    Tool* Held();
    void TiltGunPart(float degrees, float seconds);
    void FadeDirt(float alpha, float seconds);

    engine::Vec3 location;
    engine::Vec3 pickedUpAt;
    engine::Ref<engine::GameObject> DragObject;
    engine::Vec3 grip_;  // the held tool's origin minus its working point
    bool isCompleted = false;
    engine::Signal toolDone_;  // the tool worked now has finished its last patch

    std::array<Tool, 3> tools_;  // the gun, the brush, the shower: the order of the press test
    engine::Ref<engine::Collider2D> gunNozzle_, showerHead_, carBody_, rollerFace_;
    std::array<engine::Ref<engine::Collider2D>, kPatches> patchBoxes_;
    std::array<engine::Ref<engine::SpriteRenderer>, kPatches> patchSprites_;
    std::array<engine::Ref<engine::SpriteRenderer>, kPatches> foamShown_;  // each patch's bubbles
    std::array<float, kPatches> workFrom_{};  // each patch's opacity when the current tool's work began
    engine::Ref<engine::Image> foamFill_, dryFill_, showerFill_;
    engine::Ref<engine::GameObject> gunPart_;  // the gun's fifth child
};
