/*
 * Runs the decoration stage as one routine, which waits on the shared placement counts to change
 * trays and then starts the finale. Start gathers the stickers' colliders and the places' glows
 * before it launches that routine. Update works beside it without being told of its progress: it
 * reads which colliders are awake and which outlines are on, and sets the arrow and the glows from
 * them.
 */
#include "game/stages/stickers/DecorationManager.h"

#include "game/audio/SettingsPanel.h"
#include "game/audio/SoundRegistry.h"
#include "game/flow/SceneTable.h"
#include "game/services/AnalyticsReporter.h"
#include "game/stages/DraggableItem.h"
#include "game/stages/PlacementTarget.h"
#include "game/stages/TouchHint.h"
#include "game/stages/paint/PaintManager.h"
#include "game/stages/stickers/StickerPlace.h"
#include "platform/base/Log.h"
#include "platform/drawing/Screen.h"
#include "platform/input/Input.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/time/Tween.h"

#include <algorithm>
#include <string>

void DecorationManager::Start() {
    // Gathered before the routine starts, so the lists that Update reads are complete from the
    // beginning.
    FindStickersAndPlaces();
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel,
                                   "Decoaration Scene Started");
    StartRoutine(Decorate());
}

engine::Routine DecorationManager::Decorate() {
    // The car drives in; with none to drive in the stickers come at once, so the stage can still be finished.
    if (engine::GameObject* car = ChosenCar()) {
        car->SetActive(true);
        co_await engine::Tween::MoveLocal(car, carParked, carSeconds).SetOwner(this);
    }
    // The first tray slides in and its stickers wake.
    if (grid) co_await engine::Tween::MoveLocal(grid.get(), firstTrayIn, traySeconds).SetOwner(this);
    // The colliders wake only after the slide has ended, so no sticker can be taken from a moving
    // tray. This line also runs when there is no first tray to slide.
    PlacementTarget::SwitchCollidersOn(coll1);

    // A full tray leaves and the next one slides in with its stickers awake.
    co_await UntilSetPlaced(placements_, 0, setSize);
    // Set numbers count from 0 while the fields count from 1: set 0 is `grid` with `coll1`, and
    // its end brings in `grid2` with `coll2`.
    co_await ChangeTray(*this, grid, trayAway, grid2, trayIn, traySeconds, coll2);
    co_await UntilSetPlaced(placements_, 1, setSize);
    co_await ChangeTray(*this, grid2, trayAway, grid3, trayIn, traySeconds, coll3);

    // The last tray's sticker ends the stage once it has settled in its place.
    co_await UntilPlaced(placements_, 2);
    // The last placement is reported together with its slide, which may still be running. Waiting
    // for that slide keeps the finale from starting under a moving sticker; `lastSnap` is read
    // only after the wait for set 2, when it belongs to that set's sticker.
    co_await placements_.lastSnap;
    Finale();
}

// Swaps the buttons first, then starts the last tray's move without waiting for it, so the Next
// button is already shown while the tray slides and the sound plays.
void DecorationManager::Finale() {
    engine::SetActive(nextBtn, true);
    engine::SetActive(setBtn, false);
    engine::SetActive(gameBtn, false);
    if (engine::GameObject* last = grid3.get()) {
        // Down to its usual place, or lower where a taller screen would still show its top edge.
        const engine::Transform* holder = last->transform().parent();
        // The move is in local coordinates, so the holder's height is needed to turn a world
        // height into a local one; with no parent the two are the same and 0 fits.
        const float holderY = holder != nullptr ? holder->position().y : 0.0f;
        const float screenBottom = engine::Camera::position().y - engine::Camera::VisibleHalfSize().y;
        // The lower of two heights wins. With the screen's bottom at -5, the holder at 1 and
        // `underTheScreen` 2, the limit is -5 - 1 - 2 = -8, so a `lastTrayAway.y` of -7 becomes
        // -8. With the bottom at -3 the limit is -6 and -7 stays. The subtraction holds for a
        // holder that is neither scaled nor turned.
        const engine::Vec3 away{lastTrayAway.x, std::min(lastTrayAway.y, screenBottom - holderY - underTheScreen),
                                lastTrayAway.z};
        engine::Tween::MoveLocal(last, away, traySeconds);
    }
    SoundRegistry::instance->Play("Scene Completion");
}

engine::GameObject* DecorationManager::ChosenCar() const {
    const int index = PaintManager::chosenColorIndex;
    if (index >= 0 && static_cast<std::size_t>(index) < cars.size()) {
        // An index within the list whose entry is empty does not return here; it goes on to the
        // error line and the first car.
        if (engine::GameObject* car = cars[static_cast<std::size_t>(index)].get()) return car;
    }
    if (cars.empty()) {
        engine::Log::Error("DecorationManager: the scene lists no cars");
        return nullptr;
    }
    engine::Log::Error("DecorationManager: paint colour " + std::to_string(index) + " is not among the " +
                       std::to_string(cars.size()) + " cars; showing the first");
    // Still null when the first entry is empty, in which case Decorate skips the drive and brings
    // the stickers at once.
    return cars.front().get();
}

void DecorationManager::FindStickersAndPlaces() {
    // In the same order as `trayStickers_`, since one index serves both.
    const std::vector<engine::Ref<engine::GameObject>>* sets[] = {&coll1, &coll2, &coll3};
    placeGlows_.clear();
    for (std::size_t set = 0; set < trayStickers_.size(); ++set) {
        trayStickers_[set].clear();
        for (const auto& sticker : *sets[set]) {
            if (!sticker) continue;
            // Recorded before the place is looked up, so a sticker without a place still counts
            // for the arrow. A sticker with no collider leaves an empty entry, which the arrow's
            // search passes over.
            trayStickers_[set].emplace_back(sticker->GetComponent<engine::Collider2D>());
            const auto* item = sticker->GetComponent<DraggableItem>();
            engine::GameObject* place = item != nullptr ? item->targetPlace.get() : nullptr;
            if (place == nullptr) continue;
            engine::Transform* glow = place->transform().Find("Glow");
            if (glow == nullptr) continue;
            // The outline may be missing here; its glow is then kept off.
            placeGlows_.push_back({place->GetComponent<engine::SpriteRenderer>(), &glow->gameObject()});
        }
    }
}

void DecorationManager::Update() {
    PointAtTheReadyTray();
    GlowWhereTheHeldStickerGoes();
}

void DecorationManager::PointAtTheReadyTray() {
    if (!toolHint) return;
    const engine::GameObject* grids[] = {grid.get(), grid2.get(), grid3.get()};
    // Blocked input counts as a finger down, so the arrow also hides while the settings panel
    // blocks the game.
    const bool fingerDown = engine::Input::GetMouseButton() || SettingsPanel::inputBlocked;
    // With a finger down the loop is not entered and control falls to the hiding below. Otherwise
    // the sets are tried in order and the first awake sticker decides: if set 0 has none awake and
    // set 1 has one, the arrow goes to the second tray.
    for (std::size_t set = 0; set < trayStickers_.size() && !fingerDown; ++set) {
        for (const auto& sticker : trayStickers_[set]) {
            const engine::Collider2D* c = sticker.get();
            if (c == nullptr || !c->isActiveAndEnabled() || grids[set] == nullptr) continue;
            const engine::Vec3 top = grids[set]->transform().position();
            // With the tray at height 3 and `trayHintDrop` 1.5 the arrow stands at 1.5. Returning
            // here skips the hiding at the end.
            game::ShowHintAt(toolHint, {top.x, top.y - trayHintDrop});
            return;
        }
    }
    game::HideHint(toolHint);
}

void DecorationManager::GlowWhereTheHeldStickerGoes() {
    for (const PlaceGlow& p : placeGlows_) {
        const engine::SpriteRenderer* outline = p.outline.get();
        // The glow copies the outline's state every frame, so whatever switches the outline need
        // not know about the glow.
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
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click").PlaysSound("Scene Completion");
    // The names in quotes are the keys used in the scene's data; renaming one here means renaming
    // it there too.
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
        .Field("carParked", &DecorationManager::carParked)
        .Field("carSeconds", &DecorationManager::carSeconds)
        .Field("firstTrayIn", &DecorationManager::firstTrayIn)
        .Field("trayIn", &DecorationManager::trayIn)
        .Field("trayAway", &DecorationManager::trayAway)
        .Field("lastTrayAway", &DecorationManager::lastTrayAway)
        .Field("traySeconds", &DecorationManager::traySeconds)
        .Field("underTheScreen", &DecorationManager::underTheScreen)
        .Field("trayHintDrop", &DecorationManager::trayHintDrop)
        .Field("setSize", &DecorationManager::setSize)
        .Method("NextBtnPressed", &DecorationManager::NextBtnPressed)
        .Check([](const DecorationManager& m, engine::LoadContext& ctx, const std::string& where) {
            // Each sticker's place glows through its child "Glow" while the sticker is held.
            for (const auto* set : {&m.coll1, &m.coll2, &m.coll3}) {
                for (const auto& sticker : *set) {
                    // An empty sticker entry, or one with no item or no place, passes this check,
                    // just as FindStickersAndPlaces skips it when gathering glows.
                    const auto* item = sticker ? sticker->GetComponent<DraggableItem>() : nullptr;
                    const engine::GameObject* place = item != nullptr ? item->targetPlace.get() : nullptr;
                    if (place == nullptr || place->transform().Find("Glow") != nullptr) continue;
                    // Stops at the first place without the child, so further ones show up only
                    // after that one is put right.
                    return ctx.Error(where + ": the place \"" + place->name() + "\" of the sticker \"" +
                                     sticker->name() + "\" has no child \"Glow\"");
                }
            }
        });
}
