// PuzzleGame: the jigsaw puzzle's manager. It slides the first panel of
// pieces in and wakes its pieces; the pieces' places (PuzzlePiecePlace) run
// the three sets of four from there, on this component's fields, counting
// from nothing on every visit. Its Next button, its back button and the end
// of the last panel's exit (or Finish) all go back to the stage the puzzle
// was opened from by name (GoBack, GoBackMethod).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ParticleSystem.h"

#include <vector>

class PuzzleGame : public engine::Component {
public:
    engine::Ref<engine::GameObject> grid;   // the panel of set 1
    engine::Ref<engine::GameObject> grid2;  // of set 2
    engine::Ref<engine::GameObject> grid3;  // of set 3
    engine::Ref<engine::GameObject> backButton;  // bound to BackButtonPressed
    engine::Ref<engine::GameObject> setBtn;      // the settings button
    engine::Ref<engine::GameObject> nextBtn;     // hidden until the last set is done; bound to NextBtnPressed
    engine::Ref<engine::ParticleSystem> setBurst;     // played at the end of each set
    // The objects whose colliders wake when each set begins: the pieces of that set.
    std::vector<engine::Ref<engine::GameObject>> coll1;
    std::vector<engine::Ref<engine::GameObject>> coll2;
    std::vector<engine::Ref<engine::GameObject>> coll3;

    // Reports the start and slides the first panel in.
    void Start() override;
    // Back to the stage (ignored while input is blocked).
    void NextBtnPressed();
    // Back to the stage; works even while input is blocked.
    void BackButtonPressed();
    // For the scene's controls and animations: back to the stage as when finished.
    void Finish();
    // Back to the stage after 0.8 s (GoBack) or 1.8 s (GoBackMethod) of game time and the fade.
    void GoBack();
    void GoBackMethod();

    static void Describe(engine::ClassBuilder<PuzzleGame>& c);
};
