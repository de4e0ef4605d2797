/*
 * Supplies what DraggableItem leaves to a jigsaw piece: the drag rules passed to its constructor,
 * and the lookup of the scene's PuzzleGame as its manager.
 */
#include "game/minigames/DraggablePuzzlePiece.h"

#include "game/minigames/PuzzleGame.h"
#include "platform/objects/Engine.h"

namespace {
const DragRules kPieceRules{{ItemType::place, ItemType::grid2, ItemType::grid3}, ItemType::grid3};
}

DraggablePuzzlePiece::DraggablePuzzlePiece() : DraggableItem(kPieceRules) {}

void DraggablePuzzlePiece::LookUpManager() { manager_ = engine::Engine::Current().FindComponent<PuzzleGame>(); }

void DraggablePuzzlePiece::Describe(engine::ClassBuilder<DraggablePuzzlePiece>& c) { DescribeItem(c); }
