// The accident stage: its start, the crash's end handing off to the
// workshop 1.5 s later, dropped while input is blocked.
#include "audio/SettingsPanel.h"
#include "flow/GameFixture.h"
#include "flow/LoadingScene.h"
#include "flow/SceneTable.h"
#include "platform/core/Animator.h"
#include "stages/AccidentManager.h"

using test::GameTest;

namespace {

class AccidentTest : public GameTest {
protected:
    AccidentManager* Manager() const {
        for (const auto& o : engine->objects()) {
            if (auto* m = o->GetComponent<AccidentManager>()) return m;
        }
        return nullptr;
    }
};

TEST_F(AccidentTest, TheCrashEndsInAHandOffToTheWorkshop) {
    Launch();
    ClearTrace();
    ASSERT_TRUE(engine->LoadSceneNow(2));
    Frames(1);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"GamePlay/GamePlayStartWithLevel/Accident Scene Started"}));
    ASSERT_FALSE(SoundsPlayed().empty());
    EXPECT_EQ(SoundsPlayed().back(), "Car Accident");

    // The crash animation calls LoadScene at its end; 1.5 s later the hand-off.
    Seconds(4.6);
    EXPECT_EQ(engine->activeSceneIndex(), 2);
    Seconds(0.2);
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_EQ(LoadingScene::targetScene, scenes::IndexOf(scenes::Stage::Workshop));
    // The completion is reported before the hand-off's log line.
    int completed = -1, pressed = -1;
    for (int i = 0; i < static_cast<int>(trace().size()); ++i) {
        const auto& e = trace()[static_cast<std::size_t>(i)];
        if (e["kind"] == "analytics" && e["value"] == "Accident Scene Completed") completed = i;
        if (e["kind"] == "log" && e["text"] == "play pressed") pressed = i;
    }
    EXPECT_GE(completed, 0);
    EXPECT_GT(pressed, completed);
}

TEST_F(AccidentTest, AMiniGameChosenBeforeTheHandOffIsWhereTheChildGoes) {
    Launch();
    ASSERT_TRUE(engine->LoadSceneNow(2));
    Frames(1);
    Seconds(3.3);  // the crash is over; its hand-off is due 1.5 s later
    Click("MiniGameButton");
    Seconds(0.5);
    ClearTrace();
    Click("FruitOption");
    Seconds(3.0);
    EXPECT_NE(engine->activeSceneIndex(), 1) << "not the loading screen on the way to the workshop";
    EXPECT_EQ(engine->activeSceneName(), "9. Fruit Cutting Scene");
    EXPECT_TRUE(Analytics().empty()) << "the accident is not reported completed";
}

TEST_F(AccidentTest, HandOffDroppedWhileInputIsBlockedAndDoubledByTwoCalls) {
    Launch();
    ASSERT_TRUE(engine->LoadSceneNow(2));
    Frames(1);
    // Take the content's own call out of the way: the test calls LoadScene itself.
    Manager()->gameObject()->GetComponent<engine::Animator>()->SetEnabled(false);

    ClearTrace();
    Manager()->LoadScene();
    SettingsPanel::inputBlocked = true;
    Seconds(1.6);
    EXPECT_EQ(engine->activeSceneIndex(), 2);
    EXPECT_TRUE(Analytics().empty());
    SettingsPanel::inputBlocked = false;
    Seconds(2.0);
    EXPECT_EQ(engine->activeSceneIndex(), 2) << "nothing schedules the dropped hand-off again";

    Manager()->LoadScene();
    Manager()->LoadScene();
    Seconds(1.5);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"GamePlay/LevelCompleted/Accident Scene Completed",
                                                     "GamePlay/LevelCompleted/Accident Scene Completed"}));
    Frames(1);
    EXPECT_EQ(engine->activeSceneIndex(), 1);
}

}  // namespace
