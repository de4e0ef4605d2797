/*
 * Supplies the decoration stage's side of sticker placement: its rules, its item class, the grids
 * and item lists of the three sets, and the effects of a snap. The scene objects are reached
 * through the manager found by LookUpManager; without one the getters return null and the scene
 * effects are skipped, though the placement sound still plays. Sets are numbered from 0 here.
 */
#include "stages/StickerPlace.h"

#include "audio/SoundRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/Screen.h"
#include "platform/core/Tween.h"
#include "stages/DecorationManager.h"
#include "stages/DraggableSticker.h"

#include <algorithm>

namespace {

constexpr int kLastSet = 2;
constexpr engine::Vec3 kLastGridAway{0.0f, -6.5f, 0.0f};  // local
constexpr float kLastGridSeconds = 1.0f;
constexpr float kBelowTheScreen = 0.3f;  // how far the last tray's top edge goes under the screen's bottom

// Values follow the member order of PlacementRules. Each place copies the rules, but the copied
// pointer still leads to the one shared count.
const PlacementRules kStickerPlaces{
    {ItemSet::sticker1Coll, ItemSet::sticker2Coll, ItemSet::sticker3Coll},
    3,
    false,
    &StickerPlace::completedTask,
    {0.0f, -6.6f, 0.0f},
    {0.0f, -4.32f, 0.0f},
    "drag script ",
};

}  // namespace

StickerPlace::StickerPlace() : PlacementTarget(kStickerPlaces) {}

void StickerPlace::LookUpManager() {
    manager_ = engine::Engine::Current().FindComponent<DecorationManager>();
}

DraggableItem* StickerPlace::ItemOn(const engine::GameObject& object) const {
    return object.GetComponent<DraggableSticker>();
}

engine::GameObject* StickerPlace::Grid(int set) const {
    const DecorationManager* manager = manager_.get();
    if (manager == nullptr) return nullptr;
    const engine::Ref<engine::GameObject>* grids[] = {&manager->grid, &manager->grid2, &manager->grid3};
    return set >= 0 && set <= kLastSet ? grids[set]->get() : nullptr;
}

const std::vector<engine::Ref<engine::GameObject>>* StickerPlace::SetItems(int set) const {
    const DecorationManager* manager = manager_.get();
    if (manager == nullptr) return nullptr;
    const std::vector<engine::Ref<engine::GameObject>>* items[] = {&manager->coll1, &manager->coll2, &manager->coll3};
    return set >= 0 && set <= kLastSet ? items[set] : nullptr;
}

void StickerPlace::SnapStarted(int set) {
    // Set 3 does not end by count, so the shared count is put back to 0 at each of its snaps.
    if (set == kLastSet) completedTask = 0;
    SoundRegistry::instance->Play("Placement");
    if (const DecorationManager* manager = manager_.get()) {
        if (engine::ParticleSystem* burst = manager->snapBurst.get()) burst->Play();
    }
}

void StickerPlace::SnapEnded(int set) {
    if (set != kLastSet) return;
    DecorationManager* manager = manager_.get();
    if (manager == nullptr) return;
    engine::SetActive(manager->nextBtn, true);
    engine::SetActive(manager->setBtn, false);
    engine::SetActive(manager->gameBtn, false);
    if (engine::GameObject* last = manager->grid3.get()) {
        // Down to its usual place, or lower where a taller screen would still show its top edge.
        const engine::Transform* holder = last->transform().parent();
        // Without a parent, local and world positions are the same, so nothing is subtracted
        // below.
        const float holderY = holder != nullptr ? holder->position().y : 0.0f;
        const float screenBottom = engine::Camera::position().y - engine::Camera::VisibleHalfSize().y;
        // Subtracting holderY turns a world height into a local one, which assumes an unscaled,
        // unturned parent. With camera and holder at y 0, a half height of 5 gives -5.3, so -6.5
        // stands; a half height of 7 gives -7.3, which wins.
        const engine::Vec3 away{kLastGridAway.x, std::min(kLastGridAway.y, screenBottom - holderY - kBelowTheScreen),
                                kLastGridAway.z};
        engine::Tween::MoveLocal(last, away, kLastGridSeconds);
    }
    SoundRegistry::instance->Play("Scene Completion");
}

void StickerPlace::Describe(engine::ClassBuilder<StickerPlace>& c) { DescribeTarget(c); }
