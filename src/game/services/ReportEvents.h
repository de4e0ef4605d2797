// ReportEvents: ready-made analytics reports for scene controls, carrying
// the level number set on the component (or by LevelClicked).
#pragma once

#include "platform/objects/Component.h"

class ReportEvents : public engine::Component {
public:
    int levelNo = 0;

    void PlayClicked();
    void LevelClicked(int levelNoSelected);
    void PauseClicked();
    void ResumeClicked();
    void LevelFailed();
    void LevelCleared();
    void GameplayStarted();
    void GameQuit();

    static void Describe(engine::ClassBuilder<ReportEvents>& c);
};
