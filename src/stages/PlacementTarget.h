// PlacementTarget: the shared half of drag-and-drop placement, the place a
// draggable item belongs to. When its own item (same kind, an accepted set,
// and pointing at this place) touches its trigger, even while still held,
// the item is taken for good: it loses its drag component and collider,
// becomes the place's child, slides to the place's origin over 1 s while
// both grow to a scale of 1, and one second later takes the place's sorting
// order. Placements are counted in one static counter per stage class;
// enough of them end the set: its grid panel leaves, the next one slides in
// and the next set's items become touchable.
//
// The stages that use it derive one class each (the sticker place, the
// puzzle place): they name their item class, their stage manager's grids
// and item lists, and what happens at the start and end of a snap and at
// the end of a set; PlacementRules holds their numbers.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/SpriteRenderer.h"
#include "stages/ItemKinds.h"

#include <array>
#include <string_view>
#include <vector>

class DraggableItem;

// What differs between the stages' places.
struct PlacementRules {
    std::array<ItemSet, 3> sets;  // the item sets taken, sets 1 to 3
    int setSize = 3;                  // placements that end a set
    bool lastSetCounted = false;      // set 3 ends by count too (else its snaps decide)
    int* counter = nullptr;           // the stage class's own static placement count
    engine::Vec3 gridAway;            // world point a finished set's grid moves to (1 s)
    engine::Vec3 gridArrive;          // local point the next grid slides to (1 s)
    std::string_view contactLog;      // logged with the entering object's name; empty: nothing
};

class PlacementTarget : public engine::Component {
public:
    ItemType itemType = ItemType::notDefine;  // the kind of item this place takes

    // Makes its box and circle colliders triggers, then looks up the manager.
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;  // Acceptance

    // Waits tempTime seconds of game time, then gives `other` this place's sorting order.
    engine::Routine ChangeLayer(engine::Ref<engine::SpriteRenderer> other, float tempTime);

    // Switches on the 2D collider of every object, in list order.
    static void SwitchCollidersOn(const std::vector<engine::Ref<engine::GameObject>>& objects);

protected:
    explicit PlacementTarget(const PlacementRules& rules) : rules_(rules) {}

    virtual void LookUpManager() = 0;
    // The stage's item component on an entering object, or nullptr.
    virtual DraggableItem* ItemOn(const engine::GameObject& object) const = 0;
    // The manager's grid panel and items of a set (0 to 2).
    virtual engine::GameObject* Grid(int set) const = 0;
    virtual const std::vector<engine::Ref<engine::GameObject>>* SetItems(int set) const = 0;
    // The on-start and completion steps of the snap of an item of a set.
    virtual void SnapStarted(int set) = 0;
    virtual void SnapEnded(int /*set*/) {}
    // Enough placements ended the set (the counter is already back to 0):
    // by default sets 1 and 2 change to the next set.
    virtual void SetFinished(int set);

    // The set change: the set's grid leaves, the next slides in, its items wake.
    void ChangeSet(int set);
    int& completed() const { return *rules_.counter; }

    template <class T>
    static void DescribeTarget(engine::ClassBuilder<T>& c) {
        c.Field("itemType", &PlacementTarget::itemType);
    }

private:
    void Place(DraggableItem& item, int set);

    PlacementRules rules_;
};
