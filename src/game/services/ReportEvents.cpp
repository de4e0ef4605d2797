/*
 * Turns each call into one analytics event with a fixed scene and event name. Except for the play
 * click, the reports carry levelNo as text. That field is shared state: LevelClicked overwrites
 * it, and the later reports of the same component use the new value.
 */
#include "game/services/ReportEvents.h"

#include "game/services/AnalyticsReporter.h"
#include "platform/objects/ClassInfo.h"

#include <string>

void ReportEvents::PlayClicked() { AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::PlayButtonClicked); }

void ReportEvents::LevelClicked(int levelNoSelected) {
    // Stored before the report is made, so the event carries the new number: with levelNo at 3,
    // LevelClicked(7) reports "7", and a PauseClicked after it on this component reports "7" too.
    levelNo = levelNoSelected;
    AnalyticsReporter::EventReport(analyticsScenes::LevelsSelection, analyticsGameEvents::LevelsSelected, std::to_string(levelNo));
}

void ReportEvents::PauseClicked() {
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::PauseClicked, std::to_string(levelNo));
}

void ReportEvents::ResumeClicked() {
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::ResumedFromPause, std::to_string(levelNo));
}

void ReportEvents::LevelFailed() {
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelFailed, std::to_string(levelNo));
}

void ReportEvents::LevelCleared() {
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted, std::to_string(levelNo));
}

void ReportEvents::GameplayStarted() {
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel,
                                   std::to_string(levelNo));
}

void ReportEvents::GameQuit() {
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::QuitedGame, std::to_string(levelNo));
}

// The strings are the registered names, separate from the C++ ones; a changed string must also
// change wherever content refers to it.
void ReportEvents::Describe(engine::ClassBuilder<ReportEvents>& c) {
    c.Field("levelNo", &ReportEvents::levelNo)
        .Method("PlayClicked", &ReportEvents::PlayClicked)
        .Method("LevelClicked", &ReportEvents::LevelClicked)
        .Method("PauseClicked", &ReportEvents::PauseClicked)
        .Method("ResumeClicked", &ReportEvents::ResumeClicked)
        .Method("LevelFailed", &ReportEvents::LevelFailed)
        .Method("LevelCleared", &ReportEvents::LevelCleared)
        .Method("GameplayStarted", &ReportEvents::GameplayStarted)
        .Method("GameQuit", &ReportEvents::GameQuit);
}
