/*
 * Runs the decoration stage from the car's entrance to the hand-off to the main menu. Start resets
 * the shared placement count, caches the stickers' colliders and the glow objects, then chains two
 * tweens: the car's drive and the first grid's slide, whose end switches on the colliders of
 * coll1. After that Update only reads collider and outline states and turns them into the arrow
 * and the glows, so it keeps no progress of its own.
 */
#include "stages/DecorationManager.h"

#include "audio/SoundRegistry.h"
#include "audio/SettingsPanel.h"
#include "flow/SceneTable.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Tween.h"
#include "services/AnalyticsReporter.h"
#include "stages/StickerPlace.h"
#include "stages/DraggableItem.h"
#include "stages/PaintManager.h"
#include "stages/PlacementTarget.h"
#include "stages/TouchHint.h"

#include <string>

namespace {
constexpr engine::Vec3 kCarParked{0.0f, -1.6f, 0.0f};  // local
constexpr float kCarSeconds = 2.0f;
// Used for the first grid alone; the later ones arrive at the gridArrive point in StickerPlace's
// rules.
constexpr engine::Vec3 kGridArrived{0.0f, -4.35f, 0.0f};  // local
constexpr float kGridSeconds = 1.0f;
constexpr float kTrayHintDrop = 0.1f;  // the arrow stands just over the tray's top edge (world units)
}  // namespace

void DecorationManager::Start() {
    // Every visit counts its own placements: a visit left half-way must not
    // end the next visit's first set early and send its stickers away.
    StickerPlace::completedTask = 0;
    // Comes before the early return below, so the arrow and the glows also work when no car is
    // shown.
    FindStickersAndPlaces();
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel,
                                   "Decoaration Scene Started");
    engine::GameObject* car = ChosenCar();
    if (car == nullptr) {
        // Nothing to drive in: the stickers come at once, so the stage can still be finished.
        SlideFirstGridIn();
        return;
    }
    car->SetActive(true);
    engine::Tween::MoveLocal(car, kCarParked, kCarSeconds).SetOwner(this).OnComplete([this] { SlideFirstGridIn(); });
}

engine::GameObject* DecorationManager::ChosenCar() const {
    const int index = PaintManager::chosenColorIndex;
    // An empty entry at a valid index falls through to the same fallback as a bad index: with four
    // cars, both 4 and -1 end at cars[0].
    if (index >= 0 && static_cast<std::size_t>(index) < cars.size()) {
        if (engine::GameObject* car = cars[static_cast<std::size_t>(index)].get()) return car;
    }
    if (cars.empty()) {
        engine::Log::Error("DecorationManager: the scene lists no cars");
        return nullptr;
    }
    engine::Log::Error("DecorationManager: paint colour " + std::to_string(index) + " is not among the " +
                       std::to_string(cars.size()) + " cars; showing the first");
    // Can still be null when the first entry is empty; Start then skips the drive.
    return cars.front().get();
}

void DecorationManager::SlideFirstGridIn() {
    if (engine::GameObject* first = grid.get()) {
        engine::Tween::MoveLocal(first, kGridArrived, kGridSeconds).SetOwner(this).OnComplete([this] {
            PlacementTarget::SwitchCollidersOn(coll1);
        });
    } else {
        // With no grid there is no slide to wait for, and without this call set 1 would not be
        // woken here.
        PlacementTarget::SwitchCollidersOn(coll1);
    }
}

// Fills both caches from the three item lists. Each is cleared first, so a repeated call does not
// double the entries.
void DecorationManager::FindStickersAndPlaces() {
    const std::vector<engine::Ref<engine::GameObject>>* sets[] = {&coll1, &coll2, &coll3};
    placeGlows_.clear();
    for (std::size_t set = 0; set < trayStickers_.size(); ++set) {
        trayStickers_[set].clear();
        for (const auto& sticker : *sets[set]) {
            if (!sticker) continue;
            // Stored before the place is looked at: a sticker without a place or a "Glow" child
            // still counts for the arrow.
            trayStickers_[set].emplace_back(sticker->GetComponent<engine::Collider2D>());
            const auto* item = sticker->GetComponent<DraggableItem>();
            engine::GameObject* place = item != nullptr ? item->targetPlace.get() : nullptr;
            if (place == nullptr) continue;
            engine::Transform* glow = place->transform().Find("Glow");
            if (glow == nullptr) continue;
            placeGlows_.push_back({place->GetComponent<engine::SpriteRenderer>(), &glow->gameObject()});
        }
    }
}

void DecorationManager::Update() {
    PointAtTheReadyTray();
    GlowWhereTheHeldStickerGoes();
}

// The first set with an enabled collider wins. Placed stickers lose their colliders, so once set 1
// is used up and set 2 is awake, the arrow moves to grid2.
void DecorationManager::PointAtTheReadyTray() {
    if (!toolHint) return;
    const engine::GameObject* grids[] = {grid.get(), grid2.get(), grid3.get()};
    const bool fingerDown = engine::Input::GetMouseButton() || SettingsPanel::inputBlocked;
    // A finger down or blocked input skips the whole search and falls through to HideHint.
    for (std::size_t set = 0; set < trayStickers_.size() && !fingerDown; ++set) {
        for (const auto& sticker : trayStickers_[set]) {
            const engine::Collider2D* c = sticker.get();
            if (c == nullptr || !c->isActiveAndEnabled() || grids[set] == nullptr) continue;
            const engine::Vec3 top = grids[set]->transform().position();
            // The grid's origin is taken as its top edge: an origin at world y -4.0 puts the arrow
            // at -4.1.
            game::ShowHintAt(toolHint, {top.x, top.y - kTrayHintDrop});
            return;
        }
    }
    game::HideHint(toolHint);
}

void DecorationManager::GlowWhereTheHeldStickerGoes() {
    for (const PlaceGlow& p : placeGlows_) {
        const engine::SpriteRenderer* outline = p.outline.get();
        // Copied every frame from the outline's enabled state, so a glow needs no event to go out;
        // a missing outline also turns it off.
        engine::SetActive(p.glow, outline != nullptr && outline->enabled());
    }
}

void DecorationManager::NextBtnPressed() {
    if (SettingsPanel::inputBlocked) return;
    SoundRegistry::instance->Play("Click");
    scenes::HandOffTo(scenes::Stage::MainMenu);
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted,
                                   "Decoration Manager Completed");
}

void DecorationManager::Describe(engine::ClassBuilder<DecorationManager>& c) {
    // The collider and glow caches are not listed because Start rebuilds them from these fields.
    c.Field("cars", &DecorationManager::cars)
        .Field("grid", &DecorationManager::grid)
        .Field("grid2", &DecorationManager::grid2)
        .Field("grid3", &DecorationManager::grid3)
        .Field("setBtn", &DecorationManager::setBtn)
        .Field("nextBtn", &DecorationManager::nextBtn)
        .Field("gameBtn", &DecorationManager::gameBtn)
        .Field("coll1", &DecorationManager::coll1)
        .Field("coll2", &DecorationManager::coll2)
        .Field("coll3", &DecorationManager::coll3)
        .Field("snapBurst", &DecorationManager::snapBurst)
        .Field("toolHint", &DecorationManager::toolHint)
        .Method("NextBtnPressed", &DecorationManager::NextBtnPressed);
}
