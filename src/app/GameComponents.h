// The game's component classes, registered by name for scene files,
// buttons and the headless runner. Called once at program start, after the
// engine's own classes.
#pragma once

namespace game {

void RegisterGameComponents();

}  // namespace game
