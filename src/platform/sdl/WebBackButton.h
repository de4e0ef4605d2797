// WebBackButton: in a web page, the browser's back button is the game's
// back key. The page calls carmakeover_press_back when the player goes
// back; the press reaches the game as the back key's press and release.
#pragma once

#if defined(__EMSCRIPTEN__)
extern "C" void carmakeover_press_back();
#endif
