#include "minigames/ReturnFromMiniGame.h"

#include "flow/GameManager.h"
#include "flow/LoadingScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void LoadSceneToReturnTo() {
    if (GameManager::currentSceneToReturnTo.empty()) {
        engine::Log::Error("no scene to return to from the mini-game (it was not opened from a stage): back to the main menu");
        LoadingScene::targetScene = 0;
        engine::SceneManager::LoadScene(1);
        return;
    }
    engine::SceneManager::LoadScene(GameManager::currentSceneToReturnTo);
}
