// WorkshopManager: the workshop stage. A jack rolls in under the damaged
// car; its handle lifts the car; a tap takes the damaged wheel off; then the
// child drags the tools in turn: the grinder onto the damaged front (it cuts
// the front off by itself), the new front panel, the new tyre, the welder
// along the door seam until every weld mark has faded, and the new door.
// The second handle lowers the car, the jack leaves and the Next button
// hands off to the wash bay.
//
// The play is one routine, Repair(), that reads top to bottom:
// it awaits each tween the scene shows, each press (a Signal fired by the
// bound method) and each tool put on its target. The tools come from the
// scene's table of tools (toolTable), in its order: each row names its kind
// (cut, fit, weld or use, see ToolKinds), which does the tool's work and
// keeps its state, so a tool is added to the play by a row of the scene.
// The tools share one pick-up, drag and release, driven by the same table;
// the autoplay reads it too. Where things move and how long each move takes
// are the scene's as well (the fields below and the rows').
//
// An arrow stands over each tool or part as it comes within reach, goes
// when it is taken and comes back when it is put down.
#pragma once

#include "game/stages/StageMove.h"
#include "game/stages/ToolHome.h"
#include "game/stages/workshop/WorkshopTool.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Routine.h"

#include <functional>
#include <string>
#include <vector>

class WorkshopManager : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef jack;           // rolls in; rotates to lift and lower the car; has an animation
    ObjectRef car;            // a child of the jack while lifted; new parts become its children
    ObjectRef handle;         // the lifting handle (its collider bound to HandlePressed)
    ObjectRef indicator;      // the hint pointing at the current target
    ObjectRef secondHint;    // the second hint (new tyre, new door)
    ObjectRef toolHint;       // the arrow over the next tool or part to take, while it waits
    ObjectRef damageTyre;     // the damaged wheel, a child of the car (collider bound to TyrePressed)
    // The five tools and parts by name (each also a row of toolTable, which
    // says how it is played); tests and scripts reach them here.
    ObjectRef grinder;        // "Grinder": an animation (the running disc)
    ObjectRef newFront;       // "front new": an animation
    ObjectRef newTyre;        // "new tyre": an animation
    ObjectRef welder;         // "Welder": trails the hose "Thread 1(Clone)"
    ObjectRef newDoor;        // "New Door": an animation
    ObjectRef secondHandle;   // the lowering handle (collider bound to SecondHandlePressed)
    ObjectRef jackCarrier;          // holder that carries the jack and its loose parts away
    ObjectRef nextBtn;        // shown at the end
    ObjectRef setBtn;         // the settings button, hidden at the end
    ObjectRef gameBtn;        // the mini-game menu button, hidden at the end
    std::vector<ObjectRef> jackParts;        // the jack's loose parts
    engine::Ref<engine::ParticleSystem> stepBurst;     // the burst of every completed step

    // A move the play makes: to a place (world units, or local where the
    // play says so) over some seconds.
    using MoveTo = game::StageMove;

    // The scene's numbers for the play (world units, degrees, seconds).
    MoveTo jackRollsIn;          // the jack's stop under the car
    float liftDegrees = 0.0f;    // the jack's turn that lifts the car
    float liftSeconds = 0.0f;    // the lift, and the lowering
    MoveTo hintToWheel;          // the hint, once the car is up
    float wheelLevelsSeconds = 0.0f;  // the damaged wheel turning level
    float wheelSpinDegrees = 0.0f;    // its spin when tapped
    float wheelSpinSeconds = 0.0f;
    MoveTo hintToFront;          // the hint, while the wheel spins
    MoveTo wheelRollsTo;         // the damaged wheel rolling away
    float toolsAfterSeconds = 0.0f;  // the wait after the wheel, before the first tool
    float growSeconds = 0.0f;    // a tool or part grows to its full size once it is on its target
    float fitSeconds = 0.0f;     // a new part's move onto the car
    float lowerAfterSeconds = 0.0f;    // the wait after the new door, before the second handle
    float jackLeavesAfterSeconds = 0.0f;
    MoveTo jackLeaves;           // the jack and its parts, out of the scene

    // A hand tool or new part the child drags, one row of the scene's table.
    using Tool = WorkshopTool;
    // Every tool of the stage, in the order they come within reach; when
    // two contain the finger, the later one is taken.
    std::vector<Tool> toolTable;

    void Start() override;
    // The primary pointer: pick-up, drag and release of the tools.
    void Update() override;

    void HandlePressed();        // lifts the car, when the play waits for it
    void TyrePressed();         // takes the damaged wheel off, when the play waits for it
    void SecondHandlePressed(); // lowers the car, when the play waits for it
    void NextButtonPressed();   // hands off to the wash bay (also while input is blocked)

    // The object being dragged, or nullptr.
    engine::GameObject* dragged() const { return DragObject.get(); }
    // Every tool of the stage, in the order they come within reach.
    const std::vector<Tool>& tools() const { return toolTable; }
    // The row of the tool whose object this is, or nullptr.
    const Tool* ToolOf(const engine::GameObject* object) const;

    // For the kinds of tools: brings the tool within reach; `alsoOnArrival`
    // runs as it gets there, before its hint shows.
    void BringIn(Tool& tool, std::function<void()> alsoOnArrival = {});
    // The burst of every completed step.
    void Burst();
    // Where the dragged tool was picked up (its resting place once within reach).
    engine::Vec3 pickedUpAt() const { return pickedUpAt_; }

    static void Describe(engine::ClassBuilder<WorkshopManager>& c);

private:
    // The whole play, from the jack rolling in to the Next button.
    engine::Routine Repair();
    // Brings a tool within reach, as its row says.
    void Offer(Tool& tool);
    // Waits until the tool is on its target or has finished its work.
    engine::Routine Done(const Tool& tool);
    // Takes the placed tool out of the drags.
    void Placed(Tool& tool);

    void PickUp();
    void Drag();
    void Release();
    // Points the tool hint at the thing that has just come within reach.
    void OfferNext(const ObjectRef& thing);

    engine::Vec3 location;       // the pointer in the world, z = 0
    engine::Vec3 pickedUpAt_;        // where the dragged object was picked up
    ObjectRef DragObject;        // being dragged, or empty
    Tool* held_ = nullptr;       // the tool being dragged
    Tool* done_ = nullptr;       // the tool that toolDone_ was last fired for
    engine::Vec3 grip_;          // a tool held by its probe: its origin minus the probe, taken at pick-up

    engine::Signal handlePressed_, tyrePressed_, secondHandlePressed_;
    engine::Signal toolDone_;    // a tool is on its target or has finished its work

};
