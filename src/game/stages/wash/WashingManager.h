// WashingManager: the wash bay. The lift raises the car, then the child
// works the hand tools of its table (toolTable) over it one after the
// other, in the table's order: as the scene has it, the foam gun covers the
// car's surface patches with foam, the brush ("Roller", which runs only
// along y = 0) wipes the foam off patch by patch, and the shower rinses the
// last of it away. Each row names its kind ("foam", "wipe", "rinse"), a
// small class that does the tool's work over the patches and owns its
// fields; each tool fills its own progress bar and the dirt fades as the
// brush and the shower work. When the car is rinsed the lift lowers, the
// Next button shows, and it hands off to the paint booth.
//
// The play is one routine, Wash(), that reads top to bottom: the lift, then
// each tool brought within reach and awaited until its work is done (a
// Signal the per-frame work fires), then the lift down and the Next button.
// A finished tool's collider is switched off; each tool's count of patches
// done is never reset. The number of patches is the length of foamPatches.
// Rates are per sixtieth of a second of game time, so the tools take as
// long at any frame rate as at 60 frames a second. A bar shows the work
// really done, and the frame that finishes a tool's last patch finishes the
// tool: a full bar is never left standing over unfinished work; the last
// tool's full bar stays once the car is rinsed.
//
// Choices made for the child: the foam spray and its sound stop while the
// gun's nozzle is off the car (as in the paint booth), and the arrow hint
// comes back when a tool is let go before its work is done.
#pragma once

#include "game/stages/StageMove.h"
#include "game/stages/ToolHome.h"
#include "game/stages/wash/WashTool.h"
#include "platform/base/Math.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Routine.h"

#include <cstddef>
#include <vector>

class WashingManager : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef jack;
    ObjectRef carPoly;      // the car body
    ObjectRef next;
    ObjectRef setBtn;
    ObjectRef indicator;    // the car's glow: shown while a tool says it works on the car
    ObjectRef toolHint;     // the arrow over a tool that waits to be taken and has none of its own
    ObjectRef gameBtn;      // the mini-game menu button (may be empty)
    std::vector<ObjectRef> dirtSpots;  // the dirt, each with a sprite
    // The patches, each with a collider and a renderer whose alpha is the
    // foam on it; its foam is shown by the sprite of the same index in foamShown.
    std::vector<ObjectRef> foamPatches;
    std::vector<engine::Ref<engine::SpriteRenderer>> foamShown;
    // The hand tools, in the order they come within reach.
    std::vector<WashTool> toolTable;

    // The scene's numbers for the play (world units, seconds).
    game::StageMove liftRaises;        // where the lift raises the car to
    float liftSoundAfterSeconds = 0.0f;  // the lift's sound starts this long into the rise
    game::StageMove liftLowers;        // and lowers it to at the end
    float nextAfterSeconds = 0.0f;     // the wait after the lift is down, before the Next button
    float foamDone = 0.0f;             // a patch with this much foam is foamed, and shows its foam whole

    void Start() override;
    void Update() override;
    // The Next button: on to the paint booth (ignored while input is blocked).
    void NextBtnPressed();

    const std::vector<WashTool>& tools() const { return toolTable; }
    // The row whose object is OBJECT, or nullptr.
    const WashTool* ToolOf(const engine::GameObject* object) const;
    std::size_t patches() const { return foamPatches.size(); }

    // For the kinds of tool, on a frame they work: TOOL works the patch
    // `patchesDone`, over the car.
    bool OnTheCar(const WashTool& tool) const;
    bool OverItsPatch(const WashTool& tool) const;
    // Moves its patch's foam by this frame's share of PERSIXTIETH; true when
    // that reaches DONEAT and the patch is finished (the tool moves on).
    bool StepPatch(WashTool& tool, float perSixtieth, float doneAt);
    // Shows on its bar the patches done and the share of the current one.
    void ShowWork(const WashTool& tool, float doneAt) const;
    bool AllDone(const WashTool& tool) const { return static_cast<std::size_t>(tool.patchesDone) >= patches(); }
    // The tool worked now has finished its last patch: the play carries on.
    void ToolDone() { toolDone_.Fire(); }
    void Glow(bool on) const { engine::SetActive(indicator, on); }
    void FadeDirt(float alpha, float seconds) const;

    static void Describe(engine::ClassBuilder<WashingManager>& c);

private:
    void FindParts();
    // Records each patch's opacity as the next tool's work on it begins.
    void TakeWorkStart();
    // Each patch's foam as solid bubbles: a foamed patch shows whole, one
    // short of foamed or partly wiped shows fainter.
    void ShowFoam();
    // Brings row I within reach.
    void Offer(std::size_t i);
    // Row I is done: put away; a move to await before the next, or none.
    engine::TweenRef PutAway(std::size_t i);
    void Press();
    void Hold();
    void Release();
    // The whole play, from the lift rising to the Next button.
    engine::Routine Wash();
    engine::Routine JackSoundSoon();
    WashTool* Held();

    engine::Vec3 location;
    engine::Vec3 pickedUpAt;
    ObjectRef DragObject;
    engine::Vec3 grip_;  // the held tool's origin minus its working point
    engine::Signal toolDone_;  // the tool worked now has finished its last patch

    engine::Ref<engine::Collider2D> carBody_;
    std::vector<engine::Ref<engine::Collider2D>> patchBoxes_;       // parallel to foamPatches
    std::vector<engine::Ref<engine::SpriteRenderer>> patchSprites_;  // parallel to foamPatches
    std::vector<float> workFrom_;  // each patch's opacity when the current tool's work began
};
