// StickerPlace: a sticker's place on the car in the decoration stage.
// The taking-in is PlacementTarget's; this class drives the stage
// manager's scene objects: a placement plays "Placement" and the
// manager's snapBurst burst, the third placement of set 1 or 2 swaps
// the grid panels, and the first placement of set 3 ends the stage when
// its snap ends (Next shown, settings and games buttons hidden, the last
// grid slides away, "Scene Completion").
#pragma once

#include "stages/PlacementTarget.h"

class DecorationManager;

class StickerPlace : public PlacementTarget {
public:
    // Placements counted in the current set, for every sticker place
    // together; it keeps its value for the whole run, across visits.
    static inline int completedTask = 0;

    StickerPlace();

    static void Describe(engine::ClassBuilder<StickerPlace>& c);

protected:
    void LookUpManager() override;
    DraggableItem* ItemOn(const engine::GameObject& object) const override;
    engine::GameObject* Grid(int set) const override;
    const std::vector<engine::Ref<engine::GameObject>>* SetItems(int set) const override;
    void SnapStarted(int set) override;
    void SnapEnded(int set) override;

private:
    engine::Ref<DecorationManager> manager_;
};
