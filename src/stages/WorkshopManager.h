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
// bound method) and each tool put on its target. The tools share one
// pick-up, drag and release, driven by the table of tools (tools()); the
// autoplay reads the same table. Where the jack stops, how far it lifts
// and where the new parts go are the scene's (the fields below).
//
// Choices made for the child: the welding bar shows the share of the marks
// really faded, and the frame that takes the last mark off ends the welding,
// so a full bar is a finished seam; a welder put down early leaves the marks
// still to weld in sight. An arrow stands over each tool or part as it comes
// within reach, goes when it is taken and comes back when it is put down.
#pragma once

#include "platform/core/Collider2D.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/Routine.h"
#include "stages/ToolHome.h"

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
    ObjectRef grinder;        // "Grinder": collider for picking, an animation (the running disc)
    ObjectRef grinderColl;    // collider at the grinder's cutting edge (its child)
    ObjectRef cutArea;        // collider where the front must be cut
    ObjectRef damagedFront;   // sprite and animation; its parent is the frame of its local moves
    ObjectRef newFront;       // "front new": collider and animation
    ObjectRef newFrontColl;   // where the new front goes
    ObjectRef newTyre;        // "new tyre": collider and animation
    ObjectRef newTyreColl;    // where the new tyre goes
    ObjectRef welder;         // "Welder": collider; trails the hose "Thread 1(Clone)"
    ObjectRef welderColl;     // collider at the welder's tip (its child)
    ObjectRef weldingArea;    // collider over the seam to weld
    ObjectRef damagedDoor;    // the old door: an animation
    ObjectRef newDoor;        // "New Door": collider and animation
    ObjectRef newDoorColl;    // where the new door goes
    ObjectRef secondHandle;   // the lowering handle (collider bound to SecondHandlePressed)
    ObjectRef jackCarrier;          // holder that carries the jack and its loose parts away
    ObjectRef nextBtn;        // shown at the end
    ObjectRef setBtn;         // the settings button, hidden at the end
    ObjectRef gameBtn;        // the mini-game menu button, hidden at the end
    ObjectRef progressBar;    // the welding progress bar
    engine::Ref<engine::Image> filling;  // its fill image (fill amount 0..1)
    std::vector<ObjectRef> jackParts;        // the jack's loose parts
    std::vector<ObjectRef> weldingPoints;  // colliders of the weld spots
    std::vector<ObjectRef> weldingImages;  // the mark of the spot at the same index (an image each)
    engine::Ref<engine::ParticleSystem> spark;  // grinding sparks
    engine::Ref<engine::ParticleSystem> fire;   // welding flame
    engine::Ref<engine::ParticleSystem> stepBurst;     // the burst of every completed step
    int weldSpot = 0;  // the weld spot worked this frame

    // Scene numbers the play moves things to (world units, degrees).
    engine::Vec3 jackStop;      // where the jack rolls in to, under the car
    float liftDegrees = 0.0f;   // the jack's turn that lifts the car
    engine::Vec3 newFrontAt;    // where the new front, the new tyre and the new door are fitted
    engine::Vec3 newTyreAt;
    engine::Vec3 newDoorAt;

    // A hand tool or new part the child drags: picked up by its collider,
    // done when its probe touches its target (or, worked along it, when
    // its work is finished).
    struct Tool {
        ObjectRef object;
        engine::Ref<engine::Collider2D> collider, probe, target;
        ObjectRef heldHint;            // shown while it is held, or none
        bool pausesAnimation = false;  // its waiting animation stops while it is held
        bool worksAlong = false;       // held by its probe and worked along the target frame by frame
        const char* what = "";         // the move, in words
        game::ToolHome home;           // where it rests once it is within reach
    };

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
    const std::vector<Tool>& tools() const { return tools_; }

    static void Describe(engine::ClassBuilder<WorkshopManager>& c);

private:
    // The whole play, from the jack rolling in to the Next button.
    engine::Routine Repair();
    // The tool in the table whose object this is.
    Tool& ToolFor(const ObjectRef& object);
    // Brings a tool within reach: to `restAt` over `seconds`.
    void Offer(Tool& tool, engine::Vec3 restAt, float seconds);
    // Waits until the tool is on its target or has finished its work.
    engine::Routine Done(const Tool& tool);
    // The 3 s move of a placed part; a burst and "Tasl Complete" as it starts.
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
    std::vector<Tool> tools_;    // in the order they come within reach
    Tool missing_;               // stands in for a tool the scene lacks: never within reach
    std::vector<engine::Ref<engine::Collider2D>> weldColliders_;  // parallel to weldingPoints
    std::vector<engine::Ref<engine::Image>> weldMarks_;           // parallel to weldingImages
    std::vector<float> weldMarkFrom_;                             // each mark's opacity before welding, parallel too
    std::size_t weldMarksAtStart_ = 0;
};
