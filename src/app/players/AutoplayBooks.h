// AutoplayBooks: how the built-in player plays each screen. The menus book
// runs in every scene (the first run's panels, the rate-us pop-up, the
// advertisement card, Play and Next); one book per stage knows its tools and
// where each goes, and reads the stage's manager only for which object is
// which. Every book acts through the finger alone.
#pragma once

#include "app/players/AutoplayMove.h"
#include "game/flow/SceneTable.h"
#include "platform/base/Math.h"

#include <memory>
#include <string_view>

namespace app {

// What a round still has to do besides the makeover: the fruit-cutting
// game opened from the wash bay (lost once, replayed, won) and the jigsaw
// opened from the paint booth, each left back to its stage.
struct AutoplayPlan {
    bool fruitLost = false;
    bool fruitDone = false;
    bool puzzleDone = false;
    // Assisted play: where the child's finger is (screen pixels); the fruit
    // cut is the one nearest it. Null for the autoplay, which cuts the
    // oldest fruit in view.
    const engine::Vec2* finger = nullptr;
};

inline constexpr std::string_view kFruitScene = scenes::kFruitCutting;
inline constexpr std::string_view kPuzzleScene = scenes::kPuzzle;

// The menus and pop-ups of every scene; never a link out of the game.
std::unique_ptr<AutoplayBook> MakeMenusBook();
// The book of the running scene (by its index, or by its name for the
// mini-games), or nullptr for a scene with nothing to play (the loading
// screen, the accident). `round` counts from 0; the plan outlives the scene.
std::unique_ptr<AutoplayBook> MakeStageBook(int sceneIndex, std::string_view sceneName, int round, AutoplayPlan& plan);

std::unique_ptr<AutoplayBook> MakeWorkshopBook();
std::unique_ptr<AutoplayBook> MakeWashBayBook();
// `round`: which round of the autoplay this is (the colour it picks changes).
std::unique_ptr<AutoplayBook> MakePaintBoothBook(int round);
// Items dragged onto their places: the stickers, the jigsaw's pieces.
std::unique_ptr<AutoplayBook> MakeDragAndDropBook();
// The stage's own book once `done` is set; until then the stage's
// drop-down menu is opened and `option` (a mini-game's button) tapped.
std::unique_ptr<AutoplayBook> MakeMiniGameFirst(std::unique_ptr<AutoplayBook> stage, const char* option,
                                                const bool& done);
std::unique_ptr<AutoplayBook> MakeFruitCuttingBook(AutoplayPlan& plan);

}  // namespace app
