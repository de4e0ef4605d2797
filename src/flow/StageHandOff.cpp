#include "flow/StageHandOff.h"

#include "audio/AudioManager.h"
#include "audio/SettingHandler.h"
#include "flow/LoadingScene.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"

void StageHandOff::NextBtnPressed() {
    if (SettingHandler::isDrag) return;
    AudioManager::instance->Play("Click");
    LoadingScene::sceneInd = nextScene;
    engine::SceneManager::LoadScene(1);
}

void StageHandOff::Describe(engine::ClassBuilder<StageHandOff>& c) {
    c.Field("nextScene", &StageHandOff::nextScene).Method("NextBtnPressed", &StageHandOff::NextBtnPressed);
}
