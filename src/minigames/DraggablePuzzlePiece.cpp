/*
 * Hands the base class a constant rule set for the three piece sets, and stores the scene's
 * PuzzleGame in manager_ when LookUpManager() is called.
 */
#include "minigames/DraggablePuzzlePiece.h"

#include "minigames/PuzzleGame.h"
#include "platform/core/Engine.h"

namespace {
const DragRules kPieceRules{{ItemType::place, ItemType::grid2, ItemType::grid3}, ItemType::grid3};
}

DraggablePuzzlePiece::DraggablePuzzlePiece() : DraggableItem(kPieceRules) {}

void DraggablePuzzlePiece::LookUpManager() { manager_ = engine::Engine::Current().FindComponent<PuzzleGame>(); }

void DraggablePuzzlePiece::Describe(engine::ClassBuilder<DraggablePuzzlePiece>& c) { DescribeItem(c); }
