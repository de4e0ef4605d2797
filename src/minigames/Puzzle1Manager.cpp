/*
 * Opens the puzzle by sliding in the first panel, and holds the ways out of it. Puzzle1Collision
 * drives the later sets: it reads the panels, buttons and piece lists kept here, and calls
 * GoBackMethod once the last panel has left. Every exit goes through FadeOutThenLoad with
 * LoadSceneToReturnTo, and the exits differ only in the delay they pass.
 */
#include "minigames/Puzzle1Manager.h"

#include "audio/AudioManager.h"
#include "audio/SettingHandler.h"
#include "flow/FadeOutLoad.h"
#include "minigames/Puzzle1Collision.h"
#include "minigames/ReturnFromMiniGame.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Tween.h"
#include "services/AnalyticsReporter.h"
#include "stages/PlacementTarget.h"

namespace {
constexpr engine::Vec3 kPanelInPlace{-5.44f, -0.7f, 0.0f};  // local
constexpr float kPanelSeconds = 1.0f;
}  // namespace

void Puzzle1Manager::Start() {
    // Every visit counts its placements from nothing: a visit left half-way
    // must not end the first tray of the next one early.
    Puzzle1Collision::completedTask = 0;
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel,
                                   "Puzzle Scene Started");
    // The first set's colliders are switched on in the completion callback, so its pieces stay
    // inactive to touch while their panel is still moving.
    engine::Tween::MoveLocal(grid.get(), kPanelInPlace, kPanelSeconds).SetOwner(this).OnComplete([this] {
        PlacementTarget::SwitchCollidersOn(coll1);
    });
}

void Puzzle1Manager::NextBtnPressed() {
    // Returning before anything is hidden leaves the button in place for another press once isDrag
    // is cleared. BackButtonPressed has no such check and works regardless.
    if (SettingHandler::isDrag) return;
    AudioManager::instance->Play("Click");
    // Back to the car being made over, as the puzzle's own ending goes; the
    // buttons go so that nothing is pressed twice on the way.
    engine::SetActive(nextBtn, false);
    engine::SetActive(setBtn, false);
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted, "Puzzle Scene Completed");
    GoBack();
}

void Puzzle1Manager::BackButtonPressed() {
    // The button goes before the delayed exit begins, so that a second press cannot start another
    // one.
    engine::SetActive(backButton, false);
    engine::SetActive(setBtn, false);
    AudioManager::instance->Play("Click");
    GoBack();
}

// Does the same as GoBackMethod, under a second registered name.
void Puzzle1Manager::Finish() { GoBackMethod(); }

// Both buttons leave this way, with a delay of 0.8 against the 1.8 of the finished puzzle.
void Puzzle1Manager::GoBack() { StartRoutine(FadeOutThenLoad(0.8f, LoadSceneToReturnTo)); }

void Puzzle1Manager::GoBackMethod() { StartRoutine(FadeOutThenLoad(1.8f, LoadSceneToReturnTo)); }

void Puzzle1Manager::Describe(engine::ClassBuilder<Puzzle1Manager>& c) {
    // The quoted names are plain strings apart from the C++ identifiers: renaming a member does
    // not rename its entry here.
    c.Field("grid", &Puzzle1Manager::grid)
        .Field("grid2", &Puzzle1Manager::grid2)
        .Field("grid3", &Puzzle1Manager::grid3)
        .Field("backButton", &Puzzle1Manager::backButton)
        .Field("setBtn", &Puzzle1Manager::setBtn)
        .Field("nextBtn", &Puzzle1Manager::nextBtn)
        .Field("CPS", &Puzzle1Manager::CPS)
        .Field("coll1", &Puzzle1Manager::coll1)
        .Field("coll2", &Puzzle1Manager::coll2)
        .Field("coll3", &Puzzle1Manager::coll3)
        .Method("NextBtnPressed", &Puzzle1Manager::NextBtnPressed)
        .Method("BackButtonPressed", &Puzzle1Manager::BackButtonPressed)
        .Method("Finish", &Puzzle1Manager::Finish)
        .Method("GoBack", &Puzzle1Manager::GoBack)
        .Method("GoBackMethod", &Puzzle1Manager::GoBackMethod);
}
