// WorkshopManager: the workshop stage. A jack rolls in under the damaged
// car; its handle lifts the car; a tap takes the damaged wheel off; then the
// child drags the tools in turn: the grinder onto the damaged front (it cuts
// the front off by itself), the new front panel, the new tyre, the welder
// along the door seam until every weld mark has faded, and the new door.
// The second handle lowers the car, the jack leaves and the Next button
// hands off to the wash bay.
//
// The stage keeps no state variable: each tool is moved within reach only
// when the step before it completes, and a placed one has its collider
// switched off. The flow is a chain of tween completions and delayed calls,
// each completion a named private step below; drags are read every frame
// from the primary pointer. Every object is scene content; the positions in
// the source are where the stage's moves take things.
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

    void Start() override;
    // The primary pointer: pick-up, drag and release of the five draggables.
    void Update() override;

    void HandlePressed();        // lifts the car
    void TyrePressed();         // takes the damaged wheel off
    void OfferGrinder();        // brings the grinder within reach
    void OfferSecondHandle();         // offers the second handle
    void SecondHandlePressed(); // lowers the car
    void TakeJackAway();           // takes the jack away
    void NextButtonPressed();   // hands off to the wash bay (also while input is blocked)

    // The object being dragged, or nullptr.
    engine::GameObject* dragged() const { return DragObject.get(); }

    static void Describe(engine::ClassBuilder<WorkshopManager>& c);

private:
    // What a dragged object is, read once from its scene-object name.
    enum class Draggable { Other, Grinder, NewFront, NewTyre, Welder, NewDoor };

    void JackArrived();
    void Lifted();
    void WheelLevelled();
    void WheelSpun();
    void WheelGone();
    void Lowered();
    void JackGone();

    void PickUp();
    void Drag();
    void Release();
    void PlaceGrinder();
    void GrinderAtCut();    // G1: the cut along the front
    void GrinderCutDone();  // G2: the grinder leaves, the front drops
    void FrontDropped();    // G3: the new front comes within reach
    // The 3 s move of a placed part; a burst and "Tasl Complete" as it starts.
    void FitPart(engine::GameObject* part, engine::Vec3 at, void (WorkshopManager::*fitted)());
    void PlaceNewFront();
    void NewFrontFitted();
    void PlaceNewTyre();
    void NewTyreFitted();
    void PlaceNewDoor();
    void NewDoorFitted();
    void WeldingStep();
    // Shows on the bar the marks gone and the share faded of those left.
    void ShowWeldingDone();
    // Points the tool hint at the thing that has just come within reach.
    void OfferNext(const ObjectRef& thing);
    void WeldingDone();
    void StopWelding();
    void Burst();
    Draggable KindOf(const engine::GameObject* object) const;

    engine::Vec3 location;       // the pointer in the world, z = 0
    engine::Vec3 pickedUpAt;         // where the dragged object was picked up
    ObjectRef DragObject;        // being dragged, or empty
    Draggable dragKind_ = Draggable::Other;
    engine::Vec3 weldGrip_;      // the welder's origin minus its tip, taken at pick-up
    bool wheelTaken_ = false;    // the damaged wheel has been tapped off

    // Looked up once on the first frame: per-frame steps use these, never a search.
    struct Pickable {
        ObjectRef object;
        engine::Ref<engine::Collider2D> collider;
        Draggable kind = Draggable::Other;
        game::ToolHome* home = nullptr;
    };
    // Where each draggable rests once it is within reach, in the pick-up order.
    game::ToolHome grinderHome_, frontHome_, tyreHome_, welderHome_, doorHome_;
    std::vector<Pickable> pickables_;  // in the fixed pick-up order
    struct Colliders {
        engine::Ref<engine::Collider2D> grinderEdge, cut, newFront, newFrontTarget, newTyre, newTyreTarget, newDoor,
            newDoorTarget, welderTip, seam;
    } colliders_;
    std::vector<engine::Ref<engine::Collider2D>> weldColliders_;  // parallel to weldingPoints
    std::vector<engine::Ref<engine::Image>> weldMarks_;           // parallel to weldingImages
    std::vector<float> weldMarkFrom_;                             // each mark's opacity before welding, parallel too
    std::size_t weldMarksAtStart_ = 0;
};
