// StageHandOff: the Next button of a stage whose own manager is not built
// yet. It hands off to the next scene of the makeover through the loading
// screen, like the stage managers' next buttons do (ignored while input is
// blocked by the settings panel or the rate-us pop-up).
#pragma once

#include "platform/core/Component.h"

#include <string>

class StageHandOff : public engine::Component {
public:
    int nextScene = 0;  // scene index the loading screen goes on to
    // The stage's analytics reports (GamePlay events): sent on its first
    // frame and by its Next button; empty sends none.
    std::string startedReport;
    std::string completedReport;
    // Whether the Next button works while the input block is set.
    bool ignoresInputBlock = false;

    void Start() override;
    void NextBtnPressed();

    static void Describe(engine::ClassBuilder<StageHandOff>& c);
};
