/*
 * Supplies the jigsaw's side of the shared placement logic in PlacementTarget: the rules table,
 * the manager's panels and pieces for each set, and what happens as a piece snaps or a set ends.
 * Sets count from 0; finishing one leads to the next through ChangeSet, and finishing the last
 * sends its panel away and then leaves for the stage.
 */
#include "minigames/PuzzlePiecePlace.h"

#include "audio/SoundRegistry.h"
#include "minigames/DraggablePuzzlePiece.h"
#include "minigames/PuzzleGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Tween.h"

namespace {

constexpr int kLastSet = 2;
constexpr engine::Vec3 kLastPanelAway{-16.8f, 0.0f, 0.0f};  // local
constexpr float kLastPanelSeconds = 1.0f;

const PlacementRules kPiecePlaces{
    {ItemSet::PlaceItems, ItemSet::grid2Coll, ItemSet::grid3Coll},
    4,
    true,
    &PuzzlePiecePlace::completedTask,
    {-16.8f, 0.0f, 0.0f},
    {-5.44f, -0.7f, 0.0f},
    {},
};

}  // namespace

PuzzlePiecePlace::PuzzlePiecePlace() : PlacementTarget(kPiecePlaces) {}

void PuzzlePiecePlace::Start() {
    engine::Log::Info("kuch hai ");
    PlacementTarget::Start();
}

void PuzzlePiecePlace::LookUpManager() { manager_ = engine::Engine::Current().FindComponent<PuzzleGame>(); }

DraggableItem* PuzzlePiecePlace::ItemOn(const engine::GameObject& object) const {
    return object.GetComponent<DraggablePuzzlePiece>();
}

engine::GameObject* PuzzlePiecePlace::Grid(int set) const {
    const PuzzleGame* manager = manager_.get();
    if (manager == nullptr) return nullptr;
    const engine::Ref<engine::GameObject>* grids[] = {&manager->grid, &manager->grid2, &manager->grid3};
    return set >= 0 && set <= kLastSet ? grids[set]->get() : nullptr;
}

// Points into the manager's own lists, without copying. Null means no manager or a set outside 0
// to 2, so callers must check before using it.
const std::vector<engine::Ref<engine::GameObject>>* PuzzlePiecePlace::SetItems(int set) const {
    const PuzzleGame* manager = manager_.get();
    if (manager == nullptr) return nullptr;
    const std::vector<engine::Ref<engine::GameObject>>* items[] = {&manager->coll1, &manager->coll2, &manager->coll3};
    return set >= 0 && set <= kLastSet ? items[set] : nullptr;
}

void PuzzlePiecePlace::SnapStarted(int) { SoundRegistry::instance->Play("Placement"); }

void PuzzlePiecePlace::SetFinished(int set) {
    PuzzleGame* manager = manager_.get();
    if (manager != nullptr && manager->setBurst) manager->setBurst->Play();
    SoundRegistry::instance->Play("Tasl Complete");
    // Sets 0 and 1 pass on to the next one; set 2 falls through to the ending below.
    if (set < kLastSet) {
        ChangeSet(set);
        return;
    }
    if (manager == nullptr) return;
    engine::SetActive(manager->nextBtn, true);
    engine::SetActive(manager->setBtn, false);
    engine::Tween::MoveLocal(manager->grid3.get(), kLastPanelAway, kLastPanelSeconds).SetOwner(this).OnComplete([this] {
        // Looked up afresh because the panel's move takes a second, in which the manager may have
        // gone.
        PuzzleGame* m = manager_.get();
        if (m == nullptr) return;
        m->GoBackMethod();
        // GoBackMethod waits before it leaves, so the Next button is hidden here to keep it from
        // being pressed meanwhile.
        engine::SetActive(m->nextBtn, false);
        engine::SetActive(m->setBtn, false);
    });
}

void PuzzlePiecePlace::Describe(engine::ClassBuilder<PuzzlePiecePlace>& c) { DescribeTarget(c); }
