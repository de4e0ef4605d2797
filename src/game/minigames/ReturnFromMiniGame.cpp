/*
 * Leaves a mini-game by loading the recorded scene directly; an empty name is logged, handed off
 * to the main menu and never reaches LoadScene.
 */
#include "game/minigames/ReturnFromMiniGame.h"

#include "game/flow/GameManager.h"
#include "game/flow/SceneTable.h"
#include "platform/base/Log.h"
#include "platform/objects/Engine.h"

void LoadSceneToReturnTo() {
    if (GameManager::currentSceneToReturnTo.empty()) {
        engine::Log::Error("no scene to return to from the mini-game (it was not opened from a stage): back to the main menu");
        scenes::HandOffTo(scenes::Stage::MainMenu);
        return;
    }
    engine::SceneManager::LoadScene(GameManager::currentSceneToReturnTo);
}
