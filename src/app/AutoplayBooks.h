// AutoplayBooks: how the built-in player plays each screen. The menus book
// runs in every scene (the first run's panels, the rate-us pop-up, the
// advertisement card, Play and Next); one book per stage knows its tools and
// where each goes, and reads the stage's manager only for which object is
// which. Every book acts through the finger alone.
#pragma once

#include "app/AutoplayMove.h"

#include <memory>

namespace app {

// The menus and pop-ups of every scene; never a link out of the game.
std::unique_ptr<AutoplayBook> MakeMenusBook();
// The stage of the running scene (by its index), or nullptr for a scene
// with nothing to play (the loading screen, the accident).
std::unique_ptr<AutoplayBook> MakeStageBook(int sceneIndex, int round);

std::unique_ptr<AutoplayBook> MakeWorkshopBook();
std::unique_ptr<AutoplayBook> MakeWashBayBook();
// `round`: which round of the autoplay this is (the colour it picks changes).
std::unique_ptr<AutoplayBook> MakePaintBoothBook(int round);
std::unique_ptr<AutoplayBook> MakeStickerBook();

}  // namespace app
