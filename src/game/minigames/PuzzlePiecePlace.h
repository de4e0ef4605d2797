// PuzzlePiecePlace: a piece's place in the jigsaw's picture. The taking-in
// is PlacementTarget's, as for the decoration's sticker places; the puzzle
// counts its placements in its own static counter (the manager sets it
// back to 0 when a visit starts and when a set is full), plays
// "Placement" as a piece starts its snap, and reports each placement to
// the manager, whose play runs the sets.
#pragma once

#include "game/stages/PlacementTarget.h"

class PuzzleGame;

class PuzzlePiecePlace : public PlacementTarget {
public:
    PuzzlePiecePlace();

    // Writes "kuch hai ", then makes its box collider a trigger.
    void Start() override;

    static void Describe(engine::ClassBuilder<PuzzlePiecePlace>& c);

protected:
    void LookUpManager() override;
    SetProgress* Progress() const override;
    DraggableItem* ItemOn(const engine::GameObject& object) const override;
    void SnapStarted(int set) override;
    void Placed(int set, engine::TweenRef snap) override;

private:
    engine::Ref<PuzzleGame> manager_;
};
