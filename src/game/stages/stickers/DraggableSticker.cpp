/*
 * Sets up the shared dragging for the three sticker types and finds the stage's manager.
 */
#include "game/stages/stickers/DraggableSticker.h"

#include "game/stages/stickers/DecorationManager.h"
#include "platform/objects/Engine.h"

namespace {
// The value after the list names the type that stays still after a return.
const DragRules kStickerRules{{ItemType::sticker1, ItemType::sticker2, ItemType::sticker3}, ItemType::sticker3};
}

DraggableSticker::DraggableSticker() : DraggableItem(kStickerRules) {}

void DraggableSticker::LookUpManager() { manager_ = engine::Engine::Current().FindComponent<DecorationManager>(); }

void DraggableSticker::Describe(engine::ClassBuilder<DraggableSticker>& c) { DescribeItem(c); }
