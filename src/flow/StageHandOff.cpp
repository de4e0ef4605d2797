/*
 * Reports the start of a stage and, when Next is pressed, its completion, then leaves through the
 * loading screen. Both reports are optional texts set on the component.
 */
#include "flow/StageHandOff.h"

#include "audio/AudioManager.h"
#include "audio/SettingHandler.h"
#include "flow/LoadingScene.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "services/AnalyticsReporter.h"

void StageHandOff::Start() {
    if (!startedReport.empty()) {
        AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel, startedReport);
    }
}

void StageHandOff::NextBtnPressed() {
    // The block is tested before anything else, so a refused press makes no sound and sends no
    // report.
    if (SettingHandler::isDrag && !ignoresInputBlock) return;
    AudioManager::instance->Play("Click");
    if (!completedReport.empty()) {
        AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted, completedReport);
    }
    LoadingScene::sceneInd = nextScene;
    // Scene 1 is the loading screen, Stage::Loading in the scene table.
    engine::SceneManager::LoadScene(1);
}

void StageHandOff::Describe(engine::ClassBuilder<StageHandOff>& c) {
    c.Field("nextScene", &StageHandOff::nextScene)
        .Field("startedReport", &StageHandOff::startedReport)
        .Field("completedReport", &StageHandOff::completedReport)
        .Field("ignoresInputBlock", &StageHandOff::ignoresInputBlock)
        .Method("NextBtnPressed", &StageHandOff::NextBtnPressed);
}
