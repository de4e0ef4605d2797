#include "game/stages/AccidentManager.h"

#include "game/audio/SettingsPanel.h"
#include "game/audio/SoundRegistry.h"
#include "game/flow/SceneTable.h"
#include "game/menus/MiniGameMenu.h"
#include "game/services/AnalyticsReporter.h"
#include "platform/base/Log.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"

void AccidentManager::Start() {
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel, "Accident Scene Started");
    SoundRegistry::instance->Play("Car Accident");
}

void AccidentManager::LoadScene() { Invoke("DelayScene", handOffDelay); }

void AccidentManager::DelayScene() {
    if (SettingsPanel::inputBlocked) return;
    // The child chose a mini-game meanwhile: that hand-off is the one asked
    // for. The accident is kept during the trip; once the child is back it
    // hands off as it would have (its clocks stand still while it sleeps).
    const auto* menu = engine::Engine::Current().FindComponent<MiniGameMenu>();
    if (menu != nullptr && menu->leaving()) {
        Invoke("DelayScene", handOffDelay);
        return;
    }
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted, "Accident Scene Completed");
    scenes::HandOffTo(scenes::Stage::Workshop);
    engine::Log::Info("play pressed");
}

void AccidentManager::Describe(engine::ClassBuilder<AccidentManager>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Car Accident");
    c.Field("handOffDelay", &AccidentManager::handOffDelay, 0.0f, 60.0f)
        .Method("LoadScene", &AccidentManager::LoadScene)
        .Method("DelayScene", &AccidentManager::DelayScene)
        .CallsOwn("DelayScene");
}
