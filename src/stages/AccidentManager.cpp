#include "stages/AccidentManager.h"

#include "audio/SoundRegistry.h"
#include "audio/SettingsPanel.h"
#include "flow/SceneTable.h"
#include "menus/MiniGameMenu.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/AnalyticsReporter.h"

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
