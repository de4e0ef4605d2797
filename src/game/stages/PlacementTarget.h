// PlacementTarget: the shared half of drag-and-drop placement, the place a
// draggable item belongs to. When its own item (same kind, an accepted set,
// and pointing at this place) touches its trigger, even while still held,
// the item is taken for good: it loses its drag component and collider,
// becomes the place's child, slides to the place's origin over snapSeconds
// while both grow to a scale of 1, and layerDelay later takes the place's
// sorting order. Placements are counted in the stage's SetProgress, shared
// by all its places, and each is reported to the stage, whose play decides
// when a set is done (see PlacementSets).
//
// The stages that use it derive one class each (the sticker place, the
// puzzle place): they name their item class, what happens as a snap starts
// and whom a placement is reported to; PlacementRules holds the rest.
#pragma once

#include "game/stages/ItemKinds.h"
#include "game/stages/PlacementSets.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Routine.h"
#include "platform/time/Tween.h"

#include <array>
#include <string_view>
#include <vector>

class DraggableItem;

// What differs between the stages' places.
struct PlacementRules {
    std::array<ItemSet, 3> sets;  // the item sets taken, sets 1 to 3
    std::string_view contactLog;      // logged with the entering object's name; empty: nothing
};

class PlacementTarget : public engine::Component {
public:
    ItemType itemType = ItemType::notDefine;  // the kind of item this place takes
    float snapSeconds = 0.0f;  // the item's slide into its place, and both growing to scale 1
    float layerDelay = 0.0f;   // from the placement until the item takes the place's sorting order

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
    // The stage's progress, which its places share; nullptr with no stage.
    virtual SetProgress* Progress() const = 0;
    // The stage's item component on an entering object, or nullptr.
    virtual DraggableItem* ItemOn(const engine::GameObject& object) const = 0;
    // The on-start step of the snap of an item of a set (0 to 2).
    virtual void SnapStarted(int set) = 0;
    // Tells the stage an item of SET is taken in (counted already); SNAP is its slide into place.
    virtual void Placed(int set, engine::TweenRef snap) = 0;

    // The stage's count of placements in the current set (a place with no
    // stage counts on its own).
    int& completed() {
        SetProgress* progress = Progress();
        return progress != nullptr ? progress->completedTask : unmanagedCount_;
    }

    template <class T>
    static void DescribeTarget(engine::ClassBuilder<T>& c) {
        c.Field("itemType", &PlacementTarget::itemType)
            .Field("snapSeconds", &PlacementTarget::snapSeconds)
            .Field("layerDelay", &PlacementTarget::layerDelay);
    }

private:
    void Place(DraggableItem& item, int set);

    PlacementRules rules_;
    int unmanagedCount_ = 0;
};
