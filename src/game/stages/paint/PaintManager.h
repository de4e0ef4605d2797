// PaintManager: the paint booth. The car slides in and a row of paint pots
// rises; the child taps a colour (a row of its colourTable), the pots leave
// and the tools of its toolTable come in one after the other: as the scene
// has it, the spray gun, a "spray" tool (each row names its kind, a small
// class that does the tool's work and owns its fields). While the gun's nozzle is over the car the spray and its sound run and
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
#include "game/stages/paint/PaintTool.h"
#include "platform/base/Math.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Routine.h"

#include <vector>

class PaintManager : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef car;
    ObjectRef indicator;  // the car's glow: shown while a tool says it paints the car
    ObjectRef toolHint;   // the arrow over the pots, then over the tool, while they wait
    ObjectRef carPoly;    // the car body the tools work over
    ObjectRef grid;       // the colour buttons; button i calls GridPressed(i)
    ObjectRef setBtn;
    ObjectRef nextBtn;
    ObjectRef gameBtn;    // the mini-game menu button (may be empty)
    // One row per colour, in the grid's order (the decoration stage shows the car in the same order).
    std::vector<PaintColour> colourTable;
    // The hand tools, in the order they come within reach.
    std::vector<PaintTool> toolTable;
    engine::Ref<engine::ParticleSystem> burst;  // a burst at the choice and at the end

    // The index of the chosen colour, 0 until a colour is chosen in this run.
    static inline int chosenColorIndex = 0;

    // The scene's numbers for the play (world units, seconds).
    game::StageMove carDrivesIn;      // where the car drives in to (local to its parent)
    game::StageMove potsRise;         // where the pots rise to (local to their parent)
    float potsLeaveY = 0.0f;          // the pots leave to this height, or lower on a taller screen
    float potsLeaveSeconds = 0.0f;
    float potRowTop = 0.0f;           // the depth of the pots' row below its top edge
    float musicAfterSeconds = 0.0f;   // the booth's music starts this long after the stage

    void Start() override;
    void Update() override;
    // A colour button: chooses colour `index` (0 .. colours - 1).
    void GridPressed(int index);
    // The Next button: on to the decoration stage (ignored while input is blocked).
    void NextBtnPressed();

    const std::vector<PaintTool>& tools() const { return toolTable; }

    // For the kinds of tool, on a frame they work, with the chosen colour.
    bool OnTheCar(const PaintTool& tool) const;
    void Glow(bool on) const { engine::SetActive(indicator, on); }
    const engine::Ref<engine::ParticleSystem>& spray() const { return spray_; }
    engine::SpriteRenderer* overlay() const { return overlaySprite_.get(); }
    const engine::Ref<engine::Collider2D>& overlayBox() const { return overlayBox_; }
    float paintFrom() const { return paintFrom_; }  // the overlay's opacity when it was chosen
    // The chosen colour covers the car: the play carries on.
    void Painted() { painted_.Fire(); }

    static void Describe(engine::ClassBuilder<PaintManager>& c);

private:
    void FindParts();
    // The whole play, from the car driving in to the Next button.
    engine::Routine Booth();
    engine::Routine CarSoundSoon();
    void PickUp(PaintTool& tool);
    void Hold();
    void Release();
    void PutAway(PaintTool& tool);
    void Completion();
    PaintTool* Held();

    engine::Vec3 location;
    engine::Vec3 pickedUpAt;
    ObjectRef DragObject;
    engine::Vec3 grip_;  // the held tool's origin minus its working point, taken at pick-up

    // Found once, so the per-frame step needs no lookups.
    engine::Ref<engine::Collider2D> carBody_;
    engine::Ref<engine::ParticleSystem> spray_;           // the chosen colour's
    engine::Ref<engine::SpriteRenderer> overlaySprite_;   // the chosen colour's overlay
    engine::Ref<engine::Collider2D> overlayBox_;
    int pressedColour_ = -1;        // the pot pressed, for the play (-1: none yet)
    engine::Signal colourPressed_;  // a pot is pressed
    engine::Signal painted_;        // the chosen colour covers the car
    float paintFrom_ = 0.0f;        // the chosen overlay's opacity when it was chosen
};
