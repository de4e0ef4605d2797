// DraggablePuzzlePiece: a piece of the jigsaw, dragged from its panel onto its place
// in the picture (a PuzzlePiecePlace). The drag is DraggableItem's, as for
// the decoration's stickers; a piece of any of the three sets shows its
// place while it is held, and a set-3 piece stays still after a return.
#pragma once

#include "game/stages/DraggableItem.h"

class PuzzleGame;

class DraggablePuzzlePiece : public DraggableItem {
public:
    DraggablePuzzlePiece();

    static void Describe(engine::ClassBuilder<DraggablePuzzlePiece>& c);

protected:
    void LookUpManager() override;

private:
    engine::Ref<PuzzleGame> manager_;
};
