/*
 * Adapts the shared placement code to stickers: it accepts only objects with a DraggableSticker,
 * counts in the manager's progress and passes each placement on to the manager.
 */
#include "game/stages/stickers/StickerPlace.h"

#include "game/audio/SoundRegistry.h"
#include "game/stages/stickers/DecorationManager.h"
#include "game/stages/stickers/DraggableSticker.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/objects/Engine.h"

namespace {

// Sets count from 0, so this is the third.
constexpr int kLastSet = 2;

const PlacementRules kStickerPlaces{
    {ItemSet::sticker1Coll, ItemSet::sticker2Coll, ItemSet::sticker3Coll},
    "drag script ",
};

}  // namespace

StickerPlace::StickerPlace() : PlacementTarget(kStickerPlaces) {}

void StickerPlace::LookUpManager() {
    manager_ = engine::Engine::Current().FindComponent<DecorationManager>();
}

SetProgress* StickerPlace::Progress() const {
    // Null when no manager was found, so the caller has to allow for having no progress.
    return manager_ ? &manager_->placements() : nullptr;
}

DraggableItem* StickerPlace::ItemOn(const engine::GameObject& object) const {
    return object.GetComponent<DraggableSticker>();
}

void StickerPlace::SnapStarted(int set) {
    if (set == kLastSet) completed() = 0;
    SoundRegistry::instance->Play("Placement");
    // The burst needs both a manager and its effect; the sound above plays without either.
    if (const DecorationManager* manager = manager_.get()) {
        if (engine::ParticleSystem* burst = manager->snapBurst.get()) burst->Play();
    }
}

void StickerPlace::Placed(int set, engine::TweenRef snap) {
    // The slide goes along with the report so that the manager's routine can wait for the last one
    // to end.
    if (DecorationManager* manager = manager_.get()) manager->StickerPlaced(set, snap);
}

void StickerPlace::Describe(engine::ClassBuilder<StickerPlace>& c) {
    DescribeTarget(c);
    c.PlaysSound("Placement");
}
