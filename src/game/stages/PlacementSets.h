// PlacementSets: the set-by-set play the two drag-and-drop stages share
// (the decoration's stickers, the jigsaw's pieces). Each place reports the
// item it has taken in to its stage's SetProgress; the stage's play awaits
// a set's placements there and changes the trays between sets.
#pragma once

#include "platform/base/Math.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Routine.h"
#include "platform/time/Tween.h"

#include <vector>

struct SetProgress {
    // Placements counted in the current set, for every place of the stage
    // together; each visit's stage has its own, from nothing.
    int completedTask = 0;
    engine::Signal placed;      // an item has just been taken in by its place
    int lastSet = -1;           // that item's set (0 to 2)
    engine::TweenRef lastSnap;  // its slide into the place, to await

    void Placed(int set, engine::TweenRef snap) {
        lastSet = set;
        lastSnap = snap;
        placed.Fire();
    }
};

// Until a placement of SET brings the places' shared count to SIZE; the
// count is then set back to 0.
engine::Routine UntilSetPlaced(SetProgress& progress, int set, int size);

// Until the first placement of SET.
engine::Routine UntilPlaced(SetProgress& progress, int set);

// Between two sets: LEAVING moves to the world point AWAY, then ARRIVING
// slides to the local point IN, each over SECONDS, and the items of the
// new set (ITEMS) become touchable. Stops where a tray is missing.
engine::Routine ChangeTray(engine::Component& owner, engine::Ref<engine::GameObject> leaving, engine::Vec3 away,
                           engine::Ref<engine::GameObject> arriving, engine::Vec3 in, float seconds,
                           const std::vector<engine::Ref<engine::GameObject>>& items);
