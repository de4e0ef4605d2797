/*
 * Adapts PlacementTarget to the jigsaw by overriding its hooks. LookUpManager finds the
 * PuzzleGame, whose placements Progress hands to the base and to which Placed passes the set and
 * the snap tween. SnapStarted plays the sound before that report.
 */
#include "game/minigames/PuzzlePiecePlace.h"

#include "game/audio/SoundRegistry.h"
#include "game/minigames/DraggablePuzzlePiece.h"
#include "game/minigames/PuzzleGame.h"
#include "platform/base/Log.h"
#include "platform/objects/Engine.h"

namespace {

const PlacementRules kPiecePlaces{
    {ItemSet::PlaceItems, ItemSet::grid2Coll, ItemSet::grid3Coll},
    {},
};

}  // namespace

PuzzlePiecePlace::PuzzlePiecePlace() : PlacementTarget(kPiecePlaces) {}

void PuzzlePiecePlace::Start() {
    engine::Log::Info("kuch hai ");
    PlacementTarget::Start();
}

void PuzzlePiecePlace::LookUpManager() { manager_ = engine::Engine::Current().FindComponent<PuzzleGame>(); }

// Null while manager_ refers to no PuzzleGame, so a caller must check the result before counting
// with it.
SetProgress* PuzzlePiecePlace::Progress() const {
    return manager_ ? &manager_->placements() : nullptr;
}

DraggableItem* PuzzlePiecePlace::ItemOn(const engine::GameObject& object) const {
    return object.GetComponent<DraggablePuzzlePiece>();
}

void PuzzlePiecePlace::SnapStarted(int) { SoundRegistry::instance->Play("Placement"); }

void PuzzlePiecePlace::Placed(int set, engine::TweenRef snap) {
    if (PuzzleGame* manager = manager_.get()) manager->PiecePlaced(set, snap);
}

void PuzzlePiecePlace::Describe(engine::ClassBuilder<PuzzlePiecePlace>& c) {
    DescribeTarget(c);
    c.PlaysSound("Placement");
}
