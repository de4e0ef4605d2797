// A mini-game opened as the drop-down menu opens it: a stage first, its
// name recorded, then the game's scene by name.
#pragma once

#include "game/flow/GameFixture.h"
#include "game/minigames/FruitCuttingGame.h"

#include <string>

namespace test {

inline const std::string kFruitScene = "9. Fruit Cutting Scene";
inline const std::string kPuzzleScene = "10. Puzzle Scene";

class MiniGameTest : public GameTest {
protected:
    // The fruit game, one frame in (play has started), opened from `stage`.
    void OpenFruitGame(int stage = 4);
    // The puzzle, one frame in, opened from `stage`.
    void OpenPuzzle(int stage = 4);
    FruitCuttingGame& Cutting() const;
    // Stops the throws, so that only what a test creates flies.
    void StopThrows();
    // The finger, in world units.
    void FingerDown(engine::Vec2 world);
    void FingerTo(engine::Vec2 world);
    void FingerUp();
    // How many times the scene of that name has been loaded since the trace was cleared.
    int Loads(const std::string& sceneName) const;
};

}  // namespace test
