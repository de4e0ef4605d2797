// PuzzleGame: the jigsaw puzzle's manager. It slides the first panel of
// pieces in and wakes its pieces; each full set (its pieces all in their
// places) plays a burst and "Tasl Complete", and sends its panel away for
// the next; after the third the Next button shows, the last panel slides
// away and the puzzle goes back to the stage. Its Next button, its back
// button and the end of the last panel's exit (or Finish) all go back to
// the stage the puzzle was opened from by name (GoBack, GoBackMethod).
//
// The play is one routine, Solve(), that reads top to bottom; the pieces'
// places (PuzzlePiecePlace) report each placement to it, counting from
// nothing on every visit. Where the panels move and how long they take
// are the scene's.
#pragma once

#include "game/stages/PlacementSets.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Routine.h"
#include "platform/time/Tween.h"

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

    // The scene's layout and timing.
    engine::Vec3 panelIn;        // local: where each panel slides to
    engine::Vec3 panelAway;      // world: where a finished panel goes
    engine::Vec3 lastPanelAway;  // local: where the last panel goes at the end
    float panelSeconds = 0.0f;   // each panel's move
    int setSize = 0;             // placements that finish a set
    float backDelay = 0.0f;      // game time before the fade when the child leaves (GoBack)
    float doneBackDelay = 0.0f;  // and when the picture is whole (GoBackMethod)

    // Reports the start and slides the first panel in.
    void Start() override;
    // Back to the stage (ignored while input is blocked).
    void NextBtnPressed();
    // Back to the stage; works even while input is blocked.
    void BackButtonPressed();
    // For the scene's controls and animations: back to the stage as when finished.
    void Finish();
    // Back to the stage after backDelay (GoBack) or doneBackDelay (GoBackMethod) of game time and the fade.
    void GoBack();
    void GoBackMethod();
    // A place has taken in a piece of SET (0 to 2); SNAP is its slide into place.
    void PiecePlaced(int set, engine::TweenRef snap) { placements_.Placed(set, snap); }
    // The placements so far, shared by the piece places.
    SetProgress& placements() { return placements_; }

    static void Describe(engine::ClassBuilder<PuzzleGame>& c);

private:
    // The whole play, from the first panel to the way back.
    engine::Routine Solve();
    void SetDone();

    SetProgress placements_;
};
