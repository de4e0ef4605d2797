/*
 * Loads the scene whose name GameManager recorded, or logs an error and hands off to the main menu
 * when that name is empty.
 */
#include "minigames/ReturnFromMiniGame.h"

#include "flow/GameManager.h"
#include "flow/SceneTable.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void LoadSceneToReturnTo() {
    if (GameManager::currentSceneToReturnTo.empty()) {
        engine::Log::Error("no scene to return to from the mini-game (it was not opened from a stage): back to the main menu");
        scenes::HandOffTo(scenes::Stage::MainMenu);
        return;
    }
    engine::SceneManager::LoadScene(GameManager::currentSceneToReturnTo);
}
