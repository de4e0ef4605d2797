/*
 * Sets up DraggableItem for stickers: all three kinds show their place while held, and sticker3
 * does not get its rest animation back after a return.
 */
#include "stages/Drag_Stickers.h"

#include "platform/core/Engine.h"
#include "stages/DecorationManager.h"

namespace {
const DragRules kStickerRules{{ItemType::sticker1, ItemType::sticker2, ItemType::sticker3}, ItemType::sticker3};
}

Drag_Stickers::Drag_Stickers() : DraggableItem(kStickerRules) {}

void Drag_Stickers::LookUpManager() { mainScript = engine::Engine::Current().FindComponent<DecorationManager>(); }

void Drag_Stickers::Describe(engine::ClassBuilder<Drag_Stickers>& c) { DescribeItem(c); }
