/*
 * Keeps the flow state that scenes share and the pointer to the current manager, which Awake and
 * OnSceneResumed take over and Instance fills with a bare one when there is none.
 */
#include "flow/GameManager.h"

#include "platform/core/ClassInfo.h"

GameManager* GameManager::Instance() {
    if (instance == nullptr) {
        if (!bare_) bare_ = std::make_unique<GameManager>();
        instance = bare_.get();
    }
    return instance;
}

void GameManager::ShowAdsOnScene() {
    // With maxSceneCounter at 2, two calls count up to 2 and the third sets showAds and starts
    // again from 0.
    if (sceneCounter == maxSceneCounter) {
        showAds = true;
        sceneCounter = 0;
    } else {
        ++sceneCounter;
    }
}

void GameManager::Awake() { instance = this; }

void GameManager::OnSceneResumed() { instance = this; }

void GameManager::OnDestroy() {
    // A manager that has already been replaced must not clear its successor.
    if (instance == this) instance = nullptr;
}

void GameManager::ResetState() {
    instance = nullptr;
    bare_.reset();
    sceneCounter = 0;
    maxSceneCounter = 2;
    showAds = false;
    homeBtn = false;
    stopEscacpe = true;
    gameSpeed = 0.5f;
    currentSceneToReturnTo.clear();
    cameFromSelectionScene = false;
    sceneToReturnTo = 0;
}

void GameManager::Describe(engine::ClassBuilder<GameManager>& c) { c.Method("ShowAdsOnScene", &GameManager::ShowAdsOnScene); }
