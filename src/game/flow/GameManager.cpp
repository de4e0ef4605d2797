/*
 * Keeps one registered manager in `instance` while the shared values live in static fields, so
 * they stay readable with no manager on the scene.
 */
#include "game/flow/GameManager.h"

#include "platform/objects/ClassInfo.h"

GameManager* GameManager::Instance() {
    if (instance == nullptr) {
        if (!bare_) bare_ = std::make_unique<GameManager>();
        instance = bare_.get();
    }
    return instance;
}

void GameManager::StepAdCadence() {
    // With a limit of 2 the counter goes 0, 1, 2, and the third call sets the flag and starts
    // again from 0.
    if (sceneCounter == maxSceneCounter) {
        interstitialDue = true;
        sceneCounter = 0;
    } else {
        ++sceneCounter;
    }
}

void GameManager::Awake() { instance = this; }

void GameManager::OnSceneResumed() { instance = this; }

void GameManager::OnDestroy() {
    // A newer manager may have registered already, and its registration must stay.
    if (instance == this) instance = nullptr;
}

void GameManager::ResetState() {
    instance = nullptr;
    bare_.reset();
    sceneCounter = 0;
    maxSceneCounter = 2;
    interstitialDue = false;
    homeTrip = false;
    backKeyOpensExit = true;
    gameSpeed = 0.5f;
    currentSceneToReturnTo.clear();
    cameFromSelectionScene = false;
    sceneToReturnTo = 0;
}

void GameManager::Describe(engine::ClassBuilder<GameManager>& c) { c.Method("StepAdCadence", &GameManager::StepAdCadence); }
