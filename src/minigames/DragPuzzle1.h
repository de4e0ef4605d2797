// DragPuzzle1: a piece of the jigsaw, dragged from its panel onto its place
// in the picture (a Puzzle1Collision). The drag is DraggableItem's, as for
// the decoration's stickers; a piece of any of the three sets shows its
// place while it is held, and a set-3 piece stays still after a return.
#pragma once

#include "stages/DraggableItem.h"

class Puzzle1Manager;

class DragPuzzle1 : public DraggableItem {
public:
    DragPuzzle1();

    static void Describe(engine::ClassBuilder<DragPuzzle1>& c);

protected:
    void LookUpManager() override;

private:
    engine::Ref<Puzzle1Manager> mainScript;
};
