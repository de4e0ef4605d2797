/*
 * Fits PlacementTarget to a three-panel puzzle by supplying the rules, the manager, the panel and
 * pieces of each set, and the response to a full set. The panels, buttons and piece lists live in
 * Puzzle1Manager and are reached through mainScript. Sets are numbered 0 to 2: the first two lead
 * on to the next set, and the last one starts the way out of the puzzle.
 */
#include "minigames/Puzzle1Collision.h"

#include "audio/AudioManager.h"
#include "minigames/DragPuzzle1.h"
#include "minigames/Puzzle1Manager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Tween.h"

namespace {

constexpr int kLastSet = 2;
constexpr engine::Vec3 kLastPanelAway{-16.8f, 0.0f, 0.0f};  // local
constexpr float kLastPanelSeconds = 1.0f;

// The position {-5.44, -0.7, 0} repeats kPanelInPlace in Puzzle1Manager.cpp as a separate copy, so
// moving the panels' resting place means changing both.
const PlacementRules kPiecePlaces{
    {ItemWorking::PlaceItems, ItemWorking::grid2Coll, ItemWorking::grid3Coll},
    4,
    true,
    &Puzzle1Collision::completedTask,
    {-16.8f, 0.0f, 0.0f},
    {-5.44f, -0.7f, 0.0f},
    {},
};

}  // namespace

Puzzle1Collision::Puzzle1Collision() : PlacementTarget(kPiecePlaces) {}

void Puzzle1Collision::Start() {
    engine::Log::Info("kuch hai ");
    PlacementTarget::Start();
}

void Puzzle1Collision::LookUpManager() { mainScript = engine::Engine::Current().FindComponent<Puzzle1Manager>(); }

DraggableItem* Puzzle1Collision::ItemOn(const engine::GameObject& object) const {
    return object.GetComponent<DragPuzzle1>();
}

engine::GameObject* Puzzle1Collision::Grid(int set) const {
    const Puzzle1Manager* manager = mainScript.get();
    if (manager == nullptr) return nullptr;
    // Listed in set order so that the set number is the index: set 1 gives grid2. Numbers outside
    // 0 to 2 give nullptr instead of reading past the array.
    const engine::Ref<engine::GameObject>* grids[] = {&manager->grid, &manager->grid2, &manager->grid3};
    return set >= 0 && set <= kLastSet ? grids[set]->get() : nullptr;
}

const std::vector<engine::Ref<engine::GameObject>>* Puzzle1Collision::SetItems(int set) const {
    const Puzzle1Manager* manager = mainScript.get();
    if (manager == nullptr) return nullptr;
    const std::vector<engine::Ref<engine::GameObject>>* items[] = {&manager->coll1, &manager->coll2, &manager->coll3};
    return set >= 0 && set <= kLastSet ? items[set] : nullptr;
}

void Puzzle1Collision::SnapStarted(int) { AudioManager::instance->Play("Placement"); }

void Puzzle1Collision::SetFinished(int set) {
    Puzzle1Manager* manager = mainScript.get();
    if (manager != nullptr && manager->CPS) manager->CPS->Play();
    AudioManager::instance->Play("Tasl Complete");
    if (set < kLastSet) {
        ChangeSet(set);
        return;
    }
    // The burst and the sound can do without a manager, but the ending below reads its buttons and
    // panel.
    if (manager == nullptr) return;
    engine::SetActive(manager->nextBtn, true);
    engine::SetActive(manager->setBtn, false);
    engine::Tween::MoveLocal(manager->grid3.get(), kLastPanelAway, kLastPanelSeconds).SetOwner(this).OnComplete([this] {
        // Fetched again rather than captured, because the manager may have gone during the second
        // the panel takes to leave.
        Puzzle1Manager* m = mainScript.get();
        if (m == nullptr) return;
        m->GoBackMethod();
        engine::SetActive(m->nextBtn, false);
        engine::SetActive(m->setBtn, false);
    });
}

void Puzzle1Collision::Describe(engine::ClassBuilder<Puzzle1Collision>& c) { DescribeTarget(c); }
