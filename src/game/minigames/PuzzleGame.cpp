#include "game/minigames/PuzzleGame.h"

#include "game/audio/SettingsPanel.h"
#include "game/audio/SoundRegistry.h"
#include "game/flow/FadeOutLoad.h"
#include "game/minigames/PuzzlePiecePlace.h"
#include "game/minigames/ReturnFromMiniGame.h"
#include "game/services/AnalyticsReporter.h"
#include "game/stages/PlacementTarget.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/time/Tween.h"

void PuzzleGame::Start() {
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel,
                                   "Puzzle Scene Started");
    StartRoutine(Solve());
}

engine::Routine PuzzleGame::Solve() {
    // The first panel slides in and its pieces wake.
    co_await engine::Tween::MoveLocal(grid.get(), panelIn, panelSeconds).SetOwner(this);
    PlacementTarget::SwitchCollidersOn(coll1);

    // A full set sends its panel away and brings the next one with its pieces awake.
    co_await UntilSetPlaced(placements_, 0, setSize);
    SetDone();
    co_await ChangeTray(*this, grid, panelAway, grid2, panelIn, panelSeconds, coll2);
    co_await UntilSetPlaced(placements_, 1, setSize);
    SetDone();
    co_await ChangeTray(*this, grid2, panelAway, grid3, panelIn, panelSeconds, coll3);

    // The picture is whole: Next shows, the last panel leaves and the puzzle goes back to the stage.
    co_await UntilSetPlaced(placements_, 2, setSize);
    SetDone();
    engine::SetActive(nextBtn, true);
    engine::SetActive(setBtn, false);
    co_await engine::Tween::MoveLocal(grid3.get(), lastPanelAway, panelSeconds).SetOwner(this);
    GoBackMethod();
    engine::SetActive(nextBtn, false);
    engine::SetActive(setBtn, false);
}

void PuzzleGame::SetDone() {
    if (setBurst) setBurst->Play();
    SoundRegistry::instance->Play("Tasl Complete");
}

void PuzzleGame::NextBtnPressed() {
    if (SettingsPanel::inputBlocked) return;
    SoundRegistry::instance->Play("Click");
    // Back to the car being made over, as the puzzle's own ending goes; the
    // buttons go so that nothing is pressed twice on the way.
    engine::SetActive(nextBtn, false);
    engine::SetActive(setBtn, false);
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted, "Puzzle Scene Completed");
    GoBack();
}

void PuzzleGame::BackButtonPressed() {
    engine::SetActive(backButton, false);
    engine::SetActive(setBtn, false);
    SoundRegistry::instance->Play("Click");
    GoBack();
}

void PuzzleGame::Finish() { GoBackMethod(); }

void PuzzleGame::GoBack() { StartRoutine(FadeOutThenLoad(backDelay, LoadSceneToReturnTo)); }

void PuzzleGame::GoBackMethod() { StartRoutine(FadeOutThenLoad(doneBackDelay, LoadSceneToReturnTo)); }

void PuzzleGame::Describe(engine::ClassBuilder<PuzzleGame>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click").PlaysSound("Tasl Complete");
    c.Field("grid", &PuzzleGame::grid)
        .Field("grid2", &PuzzleGame::grid2)
        .Field("grid3", &PuzzleGame::grid3)
        .Field("backButton", &PuzzleGame::backButton)
        .Field("setBtn", &PuzzleGame::setBtn)
        .Field("nextBtn", &PuzzleGame::nextBtn)
        .Field("setBurst", &PuzzleGame::setBurst)
        .Field("coll1", &PuzzleGame::coll1)
        .Field("coll2", &PuzzleGame::coll2)
        .Field("coll3", &PuzzleGame::coll3)
        .Field("panelIn", &PuzzleGame::panelIn)
        .Field("panelAway", &PuzzleGame::panelAway)
        .Field("lastPanelAway", &PuzzleGame::lastPanelAway)
        .Field("panelSeconds", &PuzzleGame::panelSeconds)
        .Field("setSize", &PuzzleGame::setSize)
        .Field("backDelay", &PuzzleGame::backDelay, 0.0f, 60.0f)
        .Field("doneBackDelay", &PuzzleGame::doneBackDelay, 0.0f, 60.0f)
        .Method("NextBtnPressed", &PuzzleGame::NextBtnPressed)
        .Method("BackButtonPressed", &PuzzleGame::BackButtonPressed)
        .Method("Finish", &PuzzleGame::Finish)
        .Method("GoBack", &PuzzleGame::GoBack)
        .Method("GoBackMethod", &PuzzleGame::GoBackMethod);
}
