// DraggableItem: the shared half of drag-and-drop placement, an item the
// player drags with a finger from its grid panel onto its place (its
// target, a PlacementTarget). While it is held it is drawn heldRaise sorting
// orders higher (its child sprites too) and, for the kinds that show it,
// its place appears. Let go anywhere but on its place, it flies back to
// where it was first picked up over returnSeconds and cannot be touched
// during the flight. While input is blocked (SettingsPanel::inputBlocked) touches,
// drags and releases do nothing. Taking the item in is the place's work.
//
// The stages that use it derive one class each (the sticker, the puzzle
// piece): they say which stage manager they look up and, through
// DragRules, which kinds show their place and which kind stays still
// after a return. Everything else is here, once.
#pragma once

#include "game/stages/ItemKinds.h"
#include "game/stages/Notification.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Routine.h"

#include <array>
#include <vector>

// What differs between the stages' items.
struct DragRules {
    // Kinds whose place shows while the item is held and hides after a return.
    std::array<ItemType, 3> kindsShowingTarget;
    // The kind whose rest animation is not played again after a return.
    ItemType kindStayingStill;
};

class DraggableItem : public engine::Component {
public:
    // The item's place: the object that carries its target component.
    engine::Ref<engine::GameObject> targetPlace;
    // Raised at touch-down, at each drag move and at release.
    Notification ActionDownEvent;
    Notification ActionMoveEvent;
    Notification ActionUpEvent;
    ItemType itemType = ItemType::notDefine;  // must equal its place's kind
    ItemSet itemSet = ItemSet::notDefine;  // the set it belongs to
    int startSortingOrder = 0;  // its own sprite's sorting order at the start
    bool printPos = false;    // debugging: logs the local position every frame
    int heldRaise = 0;          // sorting orders it is raised by while held
    float returnSeconds = 0.0f;  // the flight home
    // The home it flies back to (world units): the local position on the
    // first frame, replaced by the world position at the first pick-up.
    engine::Vec3 homePosition;

    void Start() override;
    void Update() override;
    void OnTouchDown() override;  // Pick-up
    void OnTouchDrag() override;  // Drag
    void OnTouchUp() override;    // Release

protected:
    explicit DraggableItem(const DragRules& rules) : rules_(rules) {}

    // Looks up the scene's stage manager (the first-frame step's first act).
    virtual void LookUpManager() = 0;

    // The fields every stage's item declares, in its Describe.
    template <class T>
    static void DescribeItem(engine::ClassBuilder<T>& c) {
        c.Field("targetPlace", &DraggableItem::targetPlace)
            .Field("itemType", &DraggableItem::itemType)
            .Field("itemSet", &DraggableItem::itemSet)
            .Field("startSortingOrder", &DraggableItem::startSortingOrder)
            .Field("printPos", &DraggableItem::printPos)
            .Field("heldRaise", &DraggableItem::heldRaise)
            .Field("returnSeconds", &DraggableItem::returnSeconds)
            .Field("homePosition", &DraggableItem::homePosition);
    }

private:
    bool ShowsTarget() const;
    // Switches the place's collider, sprite and animator on or off.
    void ShowTarget(bool on) const;
    void RaiseSortingOrders() const;
    // The flight home, then the item is as it was before the pick-up.
    engine::Routine FlyHome();
    void BackHome();

    DragRules rules_;
    engine::Vec3 offset;        // item position minus touch point (world units)
    bool notHeld = true;           // no touch-down since the last release
    bool positionSet = false;   // the home was taken at a pick-up
    std::vector<int> childStartOrders;  // start orders of the child sprites, in child order
};
