// The accident stage: its start, the crash's end handing off to the
// workshop the manager's wait later, dropped while input is blocked.
#include "game/audio/SettingsPanel.h"
#include "game/flow/GameFixture.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/SceneTable.h"
#include "game/stages/AccidentManager.h"
#include "platform/time/AnimationClip.h"
#include "platform/time/Animator.h"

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
    double HandOffDelay() const { return static_cast<double>(Manager()->handOffDelay); }
    // Seconds from the scene's first frame to the crash clip's call of LoadScene.
    double CrashEnds() const {
        const auto* animator = Manager()->gameObject()->GetComponent<engine::Animator>();
        const auto clip = engine::AnimationClip::Load(engine->config().contentDir, animator->clip);
        EXPECT_NE(clip, nullptr);
        if (clip == nullptr) return 0.0;
        for (const auto& e : clip->events) {
            if (e.method == "LoadScene") return static_cast<double>(e.time);
        }
        ADD_FAILURE() << "the crash clip never calls LoadScene";
        return 0.0;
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

    // The crash animation calls LoadScene at its end; the manager's wait later the hand-off.
    Seconds(CrashEnds() + HandOffDelay() - 0.1);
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
    Seconds(CrashEnds() + 0.1);  // the crash is over; its hand-off is due the manager's wait later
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
    Seconds(HandOffDelay() + 0.1);
    EXPECT_EQ(engine->activeSceneIndex(), 2);
    EXPECT_TRUE(Analytics().empty());
    SettingsPanel::inputBlocked = false;
    Seconds(2.0);
    EXPECT_EQ(engine->activeSceneIndex(), 2) << "nothing schedules the dropped hand-off again";

    Manager()->LoadScene();
    Manager()->LoadScene();
    Seconds(HandOffDelay());
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"GamePlay/LevelCompleted/Accident Scene Completed",
                                                     "GamePlay/LevelCompleted/Accident Scene Completed"}));
    Frames(1);
    EXPECT_EQ(engine->activeSceneIndex(), 1);
}

}  // namespace
