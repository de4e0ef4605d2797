// StickerPlace: a sticker's place on the car in the decoration stage.
// The taking-in is PlacementTarget's; as a snap starts it plays
// "Placement" and the manager's snapBurst, and every placement is reported
// to the manager, whose play moves the trays on and ends the stage.
#pragma once

#include "game/stages/PlacementTarget.h"

class DecorationManager;

class StickerPlace : public PlacementTarget {
public:
    StickerPlace();

    static void Describe(engine::ClassBuilder<StickerPlace>& c);

protected:
    void LookUpManager() override;
    SetProgress* Progress() const override;
    DraggableItem* ItemOn(const engine::GameObject& object) const override;
    void SnapStarted(int set) override;
    void Placed(int set, engine::TweenRef snap) override;

private:
    engine::Ref<DecorationManager> manager_;
};
