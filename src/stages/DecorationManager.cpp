#include "stages/DecorationManager.h"

#include "audio/AudioManager.h"
#include "audio/SettingHandler.h"
#include "flow/LoadingScene.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Tween.h"
#include "services/AnalyticsReporter.h"
#include "stages/CollisionStickers.h"
#include "stages/PaintManager.h"
#include "stages/PlacementTarget.h"

#include <string>

namespace {
constexpr engine::Vec3 kCarParked{0.0f, -1.6f, 0.0f};  // local
constexpr float kCarSeconds = 2.0f;
constexpr engine::Vec3 kGridArrived{0.0f, -4.35f, 0.0f};  // local
constexpr float kGridSeconds = 1.0f;
}  // namespace

void DecorationManager::Start() {
    // Every visit counts its own placements: a visit left half-way must not
    // end the next visit's first set early and send its stickers away.
    CollisionStickers::completedTask = 0;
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
    const int index = PaintManager::indexPas;
    if (index >= 0 && static_cast<std::size_t>(index) < cars.size()) {
        if (engine::GameObject* car = cars[static_cast<std::size_t>(index)].get()) return car;
    }
    if (cars.empty()) {
        engine::Log::Error("DecorationManager: the scene lists no cars");
        return nullptr;
    }
    engine::Log::Error("DecorationManager: paint colour " + std::to_string(index) + " is not among the " +
                       std::to_string(cars.size()) + " cars; showing the first");
    return cars.front().get();
}

void DecorationManager::SlideFirstGridIn() {
    if (engine::GameObject* first = grid.get()) {
        engine::Tween::MoveLocal(first, kGridArrived, kGridSeconds).SetOwner(this).OnComplete([this] {
            PlacementTarget::SwitchCollidersOn(coll1);
        });
    } else {
        PlacementTarget::SwitchCollidersOn(coll1);
    }
}

void DecorationManager::NextBtnPressed() {
    if (SettingHandler::isDrag) return;
    AudioManager::instance->Play("Click");
    LoadingScene::sceneInd = 0;
    engine::SceneManager::LoadScene(1);
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted,
                                   "Decoration Manager Completed");
}

void DecorationManager::Describe(engine::ClassBuilder<DecorationManager>& c) {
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
        .Field("taskCOmplete", &DecorationManager::taskCOmplete)
        .Method("NextBtnPressed", &DecorationManager::NextBtnPressed);
}
