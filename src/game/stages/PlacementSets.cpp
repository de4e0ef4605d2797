/*
 * Routines a stage's play awaits: two sleep on the placed signal and test SetProgress again at
 * each report, the third swaps trays.
 */
#include "game/stages/PlacementSets.h"

#include "game/stages/PlacementTarget.h"

engine::Routine UntilSetPlaced(SetProgress& progress, int set, int size) {
    do {
        co_await progress.placed;
    } while (progress.lastSet != set || progress.completedTask < size);
    // Cleared only once the set is full, so the next set counts from 0; UntilPlaced() leaves the
    // count alone.
    progress.completedTask = 0;
}

engine::Routine UntilPlaced(SetProgress& progress, int set) {
    do {
        co_await progress.placed;
    } while (progress.lastSet != set);
}

engine::Routine ChangeTray(engine::Component& owner, engine::Ref<engine::GameObject> leaving, engine::Vec3 away,
                           engine::Ref<engine::GameObject> arriving, engine::Vec3 in, float seconds,
                           const std::vector<engine::Ref<engine::GameObject>>& items) {
    if (!leaving) co_return;
    co_await engine::Tween::Move(leaving.get(), away, seconds).SetOwner(&owner);
    if (!arriving) co_return;
    co_await engine::Tween::MoveLocal(arriving.get(), in, seconds).SetOwner(&owner);
    PlacementTarget::SwitchCollidersOn(items);
}
