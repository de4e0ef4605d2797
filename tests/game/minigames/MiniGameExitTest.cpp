// The ways out of a mini-game and its replay: their waits, the fade, the
// scene they load by name, and the way home when no stage was recorded.
#include "game/flow/GameManager.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/ScreenFader.h"
#include "game/minigames/MiniGameFixture.h"
#include "platform/time/Time.h"

using test::kFruitScene;
using test::MiniGameTest;

namespace {

// Leaves or replays the fruit-cutting game by its different routines and checks when the fade
// starts, which scene loads and what is remembered about the stage. A table of routes pairs a
// routine with the scene field that holds its wait, so the timing follows the scene's settings.
// The other tests cover a replay followed by going back, a paused clock, and a game opened with no
// stage to return to.
struct Route {
    const char* routine;
    float FruitCuttingGame::*gameWait;  // the scene's seconds of game time before the fade (or the load)
    bool fades;
    const char* target;
};

TEST_F(MiniGameTest, EachRoutineWaitsFadesAndLoadsItsSceneByName) {
    const Route routes[] = {
        {"GoBack", &FruitCuttingGame::backDelay, true, "Wash Scene"},
        {"GoBackMethod", &FruitCuttingGame::doneBackDelay, true, "Wash Scene"},
        {"ReopenScene", &FruitCuttingGame::replayDelay, false, "9. Fruit Cutting Scene"},
    };
    // The scene is opened again for each row, since the routine before it has left the game or
    // reloaded it.
    for (const Route& r : routes) {
        SCOPED_TRACE(r.routine);
        OpenFruitGame(4);
        StopThrows();
        const int counted = GameManager::sceneCounter;
        ClearTrace();
        // The routine is started by its name, so the assertion also catches a name the engine
        // cannot find.
        ASSERT_TRUE(engine::Engine::CallMethod(Cutting(), r.routine));
        ScreenFader* fader = ScreenFader::instance;
        const double fade = FadeSeconds();
        Seconds(static_cast<double>(Cutting().*r.gameWait) - 0.05);
        EXPECT_EQ(fader->FadingDirection, -1);
        EXPECT_EQ(Loads(r.target), 0);
        // Four frames at 60 a second are about 0.067 s, which steps over the 0.05 s left of the
        // wait.
        Frames(4);
        if (r.fades) {
            EXPECT_EQ(fader->FadingDirection, 1);
            Seconds(fade - 0.1);  // the fader's seconds of real time
            EXPECT_EQ(Loads(r.target), 0);
            Seconds(0.1);
        }  // a replay loads at once, with no fade before it
        EXPECT_EQ(Loads(r.target), 1);
        EXPECT_EQ(engine->activeSceneName(), r.target);
        EXPECT_EQ(Loads("Loading Scene"), 0);
        EXPECT_EQ(GameManager::sceneCounter, counted);
        EXPECT_EQ(GameManager::currentSceneToReturnTo, "Wash Scene") << "a replay keeps the stage to return to";
    }
}

TEST_F(MiniGameTest, AReplayedGameStillReturnsToTheStageThatOpenedIt) {
    OpenFruitGame(5);
    ClearTrace();
    Cutting().ReopenScene();
    ASSERT_TRUE(Until([&] { return Loads(kFruitScene) == 1; }));
    // The load is recorded before the new scene is ready to use, so a frame passes and the game is
    // then looked up afresh.
    Frames(1);
    ASSERT_EQ(engine->activeSceneName(), kFruitScene);
    Cutting().GoBack();
    EXPECT_TRUE(Until([&] { return engine->activeSceneName() != kFruitScene; }));
    EXPECT_EQ(engine->activeSceneName(), "Paint Scene");
}

TEST_F(MiniGameTest, TheFirstWaitStretchesWithPausedGameTimeTheSecondDoesNot) {
    OpenFruitGame(4);
    StopThrows();
    Cutting().GoBack();
    engine::Time::SetTimeScale(0.0f);
    // With game time stopped the wait makes no progress, however much real time goes by.
    Seconds(3.0);
    EXPECT_EQ(ScreenFader::instance->FadingDirection, -1);
    engine::Time::SetTimeScale(1.0f);
    Seconds(static_cast<double>(Cutting().backDelay) + 0.05);
    ASSERT_EQ(ScreenFader::instance->FadingDirection, 1);
    // Pausing again once the fade has begun shows that the fade runs on real time, as the scene
    // still loads.
    engine::Time::SetTimeScale(0.0f);
    Seconds(FadeSeconds() + 0.05);
    EXPECT_EQ(engine->activeSceneName(), "Wash Scene");
}

TEST_F(MiniGameTest, AGameOpenedWithoutAStageGoesHomeThroughTheLoadingScreen) {
    Launch();
    // Loading the scene directly skips the step that records a stage, which leaves the return name
    // empty.
    ASSERT_TRUE(engine->LoadSceneNow(kFruitScene));
    Frames(1);
    ASSERT_EQ(GameManager::currentSceneToReturnTo, "");
    ClearTrace();
    Cutting().BackButtonPressed();
    EXPECT_TRUE(Until([&] { return engine->activeSceneName() != kFruitScene; }));
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_EQ(LoadingScene::targetScene, 0);
    int errors = 0;
    for (const auto& e : Of("log")) errors += e["level"] == "error";
    // The missing stage is reported as one error, and the game still finds its way to scene 0
    // through the loading screen.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Until([&] { return engine->activeSceneIndex() != 1; }));
    EXPECT_EQ(engine->activeSceneIndex(), 0);
}

}  // namespace
