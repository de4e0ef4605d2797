/*
 * Carries the shared steps of the mini-game tests: opening a game's scene from a running stage,
 * moving the finger, and counting scene loads in the trace. The openers come first, since Cutting
 * looks its object up in the loaded scene and StopThrows goes through Cutting.
 */
#include "game/minigames/MiniGameFixture.h"

#include "game/flow/GameManager.h"
#include "game/minigames/FruitThrower.h"
#include "platform/drawing/Screen.h"

namespace test {

void MiniGameTest::OpenFruitGame(int stage) {
    Launch(stage);
    Frames(1);
    // Read before the load, while the stage is still the active scene; afterwards the name would
    // be the mini-game's own.
    GameManager::currentSceneToReturnTo = engine->activeSceneName();
    ASSERT_TRUE(engine->LoadSceneNow(kFruitScene));
    Frames(1);
}

void MiniGameTest::OpenPuzzle(int stage) {
    Launch(stage);
    Frames(1);
    GameManager::currentSceneToReturnTo = engine->activeSceneName();
    ASSERT_TRUE(engine->LoadSceneNow(kPuzzleScene));
    Frames(1);
}

FruitCuttingGame& MiniGameTest::Cutting() const {
    FruitCuttingGame* manager = Object("Cutting")->GetComponent<FruitCuttingGame>();
    EXPECT_NE(manager, nullptr);
    return *manager;
}

void MiniGameTest::StopThrows() {
    Cutting().thrower->isThrowing = false;
    Cutting().thrower->StopThrowing();
}

void MiniGameTest::FingerDown(engine::Vec2 world) {
    input->SetPointer(true, engine::Camera::WorldToScreen(world));
    Frames(1);
}

void MiniGameTest::FingerTo(engine::Vec2 world) {
    input->SetPointerPosition(engine::Camera::WorldToScreen(world));
    Frames(1);
}

void MiniGameTest::FingerUp() {
    input->SetPointer(false, input->pointerPosition());
    Frames(1);
}

int MiniGameTest::Loads(const std::string& sceneName) const {
    int n = 0;
    for (const auto& e : Of("scene")) n += e["name"] == sceneName;
    return n;
}

}  // namespace test
