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
// scene's table of tools (toolTable), in its order: each row says what the
// tool does once it is on its target (cut, fit, weld or use), so a tool is
// added to the play by a row of the scene. The tools share one pick-up,
// drag and release, driven by the same table; the autoplay reads it too.
// Where things move and how long each move takes are the scene's as well
// (the fields below).
//
// Choices made for the child: the welding bar shows the share of the marks
// really faded, and the frame that takes the last mark off ends the welding,
// so a full bar is a finished seam; a welder put down early leaves the marks
// still to weld in sight. An arrow stands over each tool or part as it comes
// within reach, goes when it is taken and comes back when it is put down.
#pragma once

#include "platform/core/ClassInfo.h"
#include "platform/core/Collider2D.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/Routine.h"
#include "stages/StageMove.h"
#include "stages/ToolHome.h"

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
    ObjectRef damagedFront;   // sprite and animation; its parent is the frame of its local moves
    ObjectRef newFront;       // "front new": an animation
    ObjectRef newTyre;        // "new tyre": an animation
    ObjectRef welder;         // "Welder": trails the hose "Thread 1(Clone)"
    ObjectRef damagedDoor;    // the old door: an animation
    ObjectRef newDoor;        // "New Door": an animation
    ObjectRef secondHandle;   // the lowering handle (collider bound to SecondHandlePressed)
    ObjectRef jackCarrier;          // holder that carries the jack and its loose parts away
    ObjectRef nextBtn;        // shown at the end
    ObjectRef setBtn;         // the settings button, hidden at the end
    ObjectRef gameBtn;        // the mini-game menu button, hidden at the end
    ObjectRef progressBar;    // the welding progress bar
    engine::Ref<engine::Image> filling;  // its fill image (fill amount 0..1)
    std::vector<ObjectRef> jackParts;        // the jack's loose parts
    std::vector<ObjectRef> weldingPoints;  // the weld spots, one a mark
    std::vector<ObjectRef> weldingImages;  // the mark of the spot at the same index (an image each)
    engine::Ref<engine::ParticleSystem> spark;  // grinding sparks
    engine::Ref<engine::ParticleSystem> fire;   // welding flame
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
    MoveTo grinderSettles;       // the grinder on the damaged front
    MoveTo grinderCuts;          // its move down the seam
    MoveTo frontPulled;          // the damaged front pulled away while it is cut (local)
    MoveTo grinderLeaves;        // the grinder, out of the scene
    MoveTo frontDrops;           // the cut front falling (local)
    float fitSeconds = 0.0f;     // a new part's move onto the car
    MoveTo hintToSeam;           // the second hint, as the welder comes
    MoveTo hintWhileWelding;     // the hint, while the welder works
    float markFadePerSixtieth = 0.0f;  // what a sixtieth of a second over the seam takes off a mark
    float lowerAfterSeconds = 0.0f;    // the wait after the new door, before the second handle
    float jackLeavesAfterSeconds = 0.0f;
    MoveTo jackLeaves;           // the jack and its parts, out of the scene

    // A hand tool or new part the child drags, one row of the scene's
    // table: picked up by its collider, done when its probe touches its
    // target (or, worked along it, when its work is finished); then the
    // play does what its kind says.
    struct Tool {
        ObjectRef object;
        ObjectRef probeObject;         // its working point (the object itself for a part)
        ObjectRef targetObject;        // where it goes
        ObjectRef heldHint;            // shown while it is held, or none
        std::string play;              // "cut", "fit", "weld" or "use"
        bool pausesAnimation = false;  // its waiting animation stops while it is held
        std::string what;              // the move, in words
        MoveTo comesIn;                // where it rests once it is within reach, and its move there
        engine::Vec3 fitAt;            // "fit": where the part goes on the car
        bool turnsWithCar = false;     // "fit": the part turns to the car's lift as it goes

        static void Describe(engine::ClassBuilder<Tool>& c);

        // Filled in when the stage starts.
        enum class Kind { Cut, Fit, Weld, Use };
        Kind kind = Kind::Use;
        bool worksAlong = false;       // held by its probe and worked along the target frame by frame
        engine::Ref<engine::Collider2D> collider, probe, target;
        engine::Vec3 waitedAt;         // where it waited out of sight
        game::ToolHome home;           // where it rests once it is within reach
    };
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

    static void Describe(engine::ClassBuilder<WorkshopManager>& c);

private:
    // The whole play, from the jack rolling in to the Next button.
    engine::Routine Repair();
    // Brings a tool within reach, as its row says.
    void Offer(Tool& tool);
    // Waits until the tool is on its target or has finished its work.
    engine::Routine Done(const Tool& tool);
    // What a tool does once it is on its target or has finished its work.
    engine::Routine Cut(Tool& tool);
    engine::Routine Fit(Tool& tool);
    engine::Routine Weld(Tool& tool);
    engine::Routine Use(Tool& tool);
    // A placed part's move onto the car; a burst and "Tasl Complete" as it starts.
    engine::TweenRef FitPart(engine::GameObject* part, engine::Vec3 at);
    // Takes the placed tool out of the drags.
    void Placed(Tool& tool);

    void PickUp();
    void Drag();
    void Release();
    void WeldingStep();
    // Shows on the bar the marks gone and the share faded of those left.
    void ShowWeldingDone();
    // Points the tool hint at the thing that has just come within reach.
    void OfferNext(const ObjectRef& thing);
    void StopWelding();
    void Burst();

    engine::Vec3 location;       // the pointer in the world, z = 0
    engine::Vec3 pickedUpAt;         // where the dragged object was picked up
    ObjectRef DragObject;        // being dragged, or empty
    Tool* held_ = nullptr;       // the tool being dragged
    Tool* done_ = nullptr;       // the tool that toolDone_ was last fired for
    engine::Vec3 grip_;          // a tool held by its probe: its origin minus the probe, taken at pick-up

    engine::Signal handlePressed_, tyrePressed_, secondHandlePressed_;
    engine::Signal toolDone_;    // a tool is on its target or has finished its work

    // Looked up once on the first frame: per-frame steps use these, never a search.
    std::vector<engine::Ref<engine::Collider2D>> weldColliders_;  // parallel to weldingPoints
    int weldSpot_ = 0;           // the weld spot worked this frame
    std::vector<engine::Ref<engine::Image>> weldMarks_;           // parallel to weldingImages
    std::vector<float> weldMarkFrom_;                             // each mark's opacity before welding, parallel too
    std::size_t weldMarksAtStart_ = 0;
};
