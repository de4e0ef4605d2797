// FadeOutLoad: the timed routine behind every direct scene change (into a
// mini-game and out of it again), which skips the loading screen: wait some
// game time, let go of every touch (a tool held goes home, a sticker or a
// piece to its tray; no new touch reaches the scene from then on), darken
// the screen with the scene's ScreenFader, give the fade the fader's
// FadingSpeed in seconds of real time, then load.
//   StartRoutine(FadeOutThenLoad(0.8f, [] { engine::SceneManager::LoadScene(scenes::kFruitCutting); }));
#pragma once

#include "platform/time/Routine.h"

#include <functional>

// Waits `gameSeconds` of game time (it stands still while the game is
// paused), releases the touches until the scene changes, turns the current
// fader to darken, waits its FadingSpeed in real seconds and runs `load`.
// A scene without a fader loads a frame later, without the fade.
engine::Routine FadeOutThenLoad(float gameSeconds, std::function<void()> load);
