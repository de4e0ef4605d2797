// DraggableSticker: a sticker of the decoration stage, dragged from its grid
// panel onto its place on the car (a StickerPlace). The drag itself
// is DraggableItem's; a sticker of any of the three sets shows its place
// while it is held, and a set-3 sticker stays still after a return.
#pragma once

#include "game/stages/DraggableItem.h"

class DecorationManager;

class DraggableSticker : public DraggableItem {
public:
    DraggableSticker();

    static void Describe(engine::ClassBuilder<DraggableSticker>& c);

protected:
    void LookUpManager() override;

private:
    engine::Ref<DecorationManager> manager_;
};
