/*
 * Configures the shared drag through one constant rule set given to the base constructor, and
 * keeps the scene's Puzzle1Manager once LookUpManager() has run.
 */
#include "minigames/DragPuzzle1.h"

#include "minigames/Puzzle1Manager.h"
#include "platform/core/Engine.h"

namespace {
const DragRules kPieceRules{{ItemType::place, ItemType::grid2, ItemType::grid3}, ItemType::grid3};
}

DragPuzzle1::DragPuzzle1() : DraggableItem(kPieceRules) {}

void DragPuzzle1::LookUpManager() { mainScript = engine::Engine::Current().FindComponent<Puzzle1Manager>(); }

void DragPuzzle1::Describe(engine::ClassBuilder<DragPuzzle1>& c) { DescribeItem(c); }
