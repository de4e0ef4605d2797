// PuzzlePiecePlace: a piece's place in the jigsaw's picture. The taking-in
// is PlacementTarget's, as for the decoration's sticker places; the puzzle
// counts four placements per set in its own static counter (the manager
// sets it back to 0 when a visit starts), and each set's fourth placement
// plays the manager's burst and "Tasl Complete". Sets 1 and 2 then swap the panels; set 3 shows Next,
// hides the settings button and slides the last panel away, and at the end
// of that slide the manager goes back to the stage (GoBackMethod).
#pragma once

#include "stages/PlacementTarget.h"

class PuzzleGame;

class PuzzlePiecePlace : public PlacementTarget {
public:
    // Placements counted in the current set, for every piece place together;
    // back to 0 at each set change and when the puzzle opens.
    static inline int completedTask = 0;

    PuzzlePiecePlace();

    // Writes "kuch hai ", then makes its box collider a trigger.
    void Start() override;

    static void Describe(engine::ClassBuilder<PuzzlePiecePlace>& c);

protected:
    void LookUpManager() override;
    DraggableItem* ItemOn(const engine::GameObject& object) const override;
    engine::GameObject* Grid(int set) const override;
    const std::vector<engine::Ref<engine::GameObject>>* SetItems(int set) const override;
    void SnapStarted(int set) override;
    void SetFinished(int set) override;

private:
    engine::Ref<PuzzleGame> manager_;
};
