// ReturnFromMiniGame: the last step of every way out of a mini-game. The
// drop-down menu that opened the game recorded the stage's scene name in
// GameManager::currentSceneToReturnTo; that scene is loaded by name, with
// no loading screen. A game opened some other way has no name recorded: it
// goes to the main menu through the loading screen, with one error line,
// rather than asking for a scene with no name.
#pragma once

void LoadSceneToReturnTo();
