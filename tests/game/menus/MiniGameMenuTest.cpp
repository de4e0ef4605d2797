// The stages' mini-game menu: its animation, one step an option, its buttons' states,
// and an option's direct trip into its mini-game.
#include "game/flow/GameFixture.h"
#include "game/flow/GameManager.h"
#include "game/flow/ScreenFader.h"
#include "game/menus/MiniGameMenu.h"
#include "platform/drawing/Image.h"
#include "platform/input/Button.h"
#include "platform/time/Time.h"

using test::GameTest;

namespace {

// Checks the menu that unfolds from a button in each stage and sends the player to a mini-game.
// Options grow one after another and shrink in reverse order, and buttons stay dead while that
// runs. Pressing an option records the stage to return to, waits in game time, starts the screen
// fade and changes scene after a wait in real time. Durations are read from the scene's own
// components, so most waits follow its settings, and checks are placed just before and just after
// each expected moment.
class MiniGameMenuTest : public GameTest {
protected:
    // The named object must exist and carry a button, since neither is checked before use.
    bool Interactable(const std::string& name) const { return Object(name)->GetComponent<engine::Button>()->interactable; }
    float Scale(const std::string& name) const { return Object(name)->transform().localScale().x; }
    std::string MenuPicture() const { return Object("MiniGameButton")->GetComponent<engine::Image>()->sprite.name(); }
    // The scene's game time of each option's growing or shrinking.
    double Tween() const { return static_cast<double>(Object("MiniGameMenu")->GetComponent<MiniGameMenu>()->dropDownTime); }
    // The scene's game time from an option's press to the fade.
    double OpenDelay() const { return static_cast<double>(Object("MiniGameMenu")->GetComponent<MiniGameMenu>()->openDelay); }
    void OpenWashingStage() {
        Launch(4);
        Seconds(1.5);  // the stage's own cover clears
    }
};

TEST_F(MiniGameMenuTest, EveryStageCarriesTheMenuWithBothGamesAndAFader) {
    // Scenes 2 to 6 are the stages; the trace names the one that failed.
    for (int stage = 2; stage <= 6; ++stage) {
        SCOPED_TRACE(stage);
        Launch(stage);
        EXPECT_NE(ScreenFader::instance, nullptr);
        for (const char* option : {"FruitOption", "PuzzleOption"}) {
            ASSERT_NE(Object(option), nullptr) << option;
            const auto& bound = Object(option)->GetComponent<engine::Button>()->onClick;
            // Exactly one binding, so a press makes one call and the entry read below is all of
            // it.
            ASSERT_EQ(bound.size(), 1u);
            EXPECT_EQ(bound[0].method, "OptionButtonPressed");
            // Gives null when the bound argument is not a string. The scene name has to be text,
            // and the assertion stops the test before the null is used.
            const auto* scene = std::get_if<std::string>(&bound[0].arg);
            ASSERT_NE(scene, nullptr);
            EXPECT_TRUE(engine->IndexOfScene(*scene).has_value()) << *scene << " is in the build";
        }
    }
}

TEST_F(MiniGameMenuTest, AMenuWithoutItsOptionsOrPicturesSaysSo) {
    Launch(4);
    Frames(1);
    // Removes what the stage itself logged, because the whole log is compared below.
    ClearTrace();
    engine->CreateObject("EmptyMenu")->AddComponent<MiniGameMenu>();
    Frames(1);
    EXPECT_EQ(Logs(), (std::vector<std::string>{"MiniGameMenu: the menu needs two option children and two button pictures"}));
}

TEST_F(MiniGameMenuTest, OpeningTakesTwoTweensAndWakesTheOptionsOnlyAtItsEnd) {
    OpenWashingStage();
    EXPECT_EQ(Scale("FruitOption"), 0.0f);
    EXPECT_FALSE(Interactable("FruitOption"));
    ClearTrace();
    Click("MiniGameButton");
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Click"}));
    EXPECT_FALSE(Interactable("MiniGameButton")) << "a second press cannot interrupt the animation";

    Seconds(Tween() - 0.01);  // the first tween (the click's frames count too)
    // Compared exactly: a finished tween has to land on 1, not close to it.
    EXPECT_EQ(Scale("FruitOption"), 1.0f);
    // The second option is still short of full size when the first is done, which shows that they
    // grow in turn and not together.
    EXPECT_LT(Scale("PuzzleOption"), 1.0f);
    EXPECT_FALSE(Interactable("FruitOption"));
    EXPECT_FALSE(Interactable("MiniGameButton"));
    Seconds(Tween());
    EXPECT_EQ(Scale("PuzzleOption"), 1.0f);
    EXPECT_TRUE(Interactable("FruitOption"));
    EXPECT_TRUE(Interactable("PuzzleOption"));
    EXPECT_TRUE(Interactable("MiniGameButton"));
    EXPECT_EQ(MenuPicture(), "btn_games_open");
    EXPECT_EQ(Object("MiniGameButton")->GetComponent<engine::Image>()->drawSize().x, 180.0f) << "resized to the picture";

    // Closing: the options die at its very start, the button comes back at its end.
    Click("MiniGameButton");
    EXPECT_FALSE(Interactable("FruitOption"));
    EXPECT_FALSE(Interactable("PuzzleOption"));
    EXPECT_FALSE(Interactable("MiniGameButton"));
    Seconds(Tween() - 0.01);
    // Closing runs backwards: the second option is already gone while the first is still
    // shrinking.
    EXPECT_EQ(Scale("PuzzleOption"), 0.0f);
    EXPECT_GT(Scale("FruitOption"), 0.0f);
    Seconds(Tween());
    EXPECT_EQ(Scale("FruitOption"), 0.0f);
    EXPECT_TRUE(Interactable("MiniGameButton"));
    EXPECT_EQ(MenuPicture(), "btn_games_closed");
}

TEST_F(MiniGameMenuTest, AThirdOptionGrowsInAfterTheOthersAndShrinksFirst) {
    OpenWashingStage();
    // Joins after the stage has started, so the menu must pick up options added later. It begins
    // at zero size and not pressable, like the options of a closed menu.
    engine::GameObject* third = engine->CreateObject("ThirdOption");
    third->AddComponent<engine::Button>()->interactable = false;
    third->transform().SetParent(Object("FruitOption")->transform().parent(), false);
    third->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    const double tween = Tween();

    Click("MiniGameButton");
    // Two tweens bring in the first two options, and the extra 0.05 s lands inside the third. One
    // more tween below then passes its end.
    Seconds(2.0 * tween + 0.05);
    EXPECT_EQ(Scale("PuzzleOption"), 1.0f);
    EXPECT_LT(Scale("ThirdOption"), 1.0f) << "the third grows after the second";
    EXPECT_FALSE(Interactable("MiniGameButton"));
    Seconds(tween);
    EXPECT_EQ(Scale("ThirdOption"), 1.0f);
    EXPECT_TRUE(Interactable("ThirdOption"));
    EXPECT_TRUE(Interactable("MiniGameButton"));

    Click("MiniGameButton");
    Seconds(tween);
    EXPECT_EQ(Scale("ThirdOption"), 0.0f) << "the last shrinks first";
    EXPECT_GT(Scale("PuzzleOption"), 0.0f);
    // The remaining two options take one tween each.
    Seconds(2.0 * tween);
    EXPECT_EQ(Scale("FruitOption"), 0.0f);
    EXPECT_TRUE(Interactable("MiniGameButton"));
}

TEST_F(MiniGameMenuTest, AnOptionLeavesForItsGameByNameAndRemembersTheStage) {
    OpenWashingStage();
    Click("MiniGameButton");
    // Gives both options time to finish growing; until then they ignore a press.
    Seconds(0.5);
    // Kept for comparison, as starting the stage may already have moved the counter.
    const int counted = GameManager::sceneCounter;
    ClearTrace();
    Click("FruitOption");
    EXPECT_EQ(GameManager::currentSceneToReturnTo, "Wash Scene");
    EXPECT_FALSE(Active("SettingsButton"));
    EXPECT_FALSE(Active("MiniGameButton"));
    EXPECT_FALSE(Interactable("FruitOption")) << "the menu closes while the screen fades";
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Click"}));

    ScreenFader* fader = ScreenFader::instance;
    const double fade = FadeSeconds();
    // Stops 0.05 s short of the delay, while the direction is still -1. The few frames after it
    // cross the remaining gap and the direction turns to 1.
    Seconds(OpenDelay() - 0.05);
    EXPECT_EQ(fader->FadingDirection, -1);
    Frames(4);  // the menu's wait after the press, in game time
    EXPECT_EQ(fader->FadingDirection, 1);
    // The two waits add up to the fade plus 0.05 s: the stage must still be there 0.1 s before the
    // end and be gone just after it.
    Seconds(fade - 0.1);
    EXPECT_EQ(engine->activeSceneName(), "Wash Scene");
    Seconds(0.15);  // the fader's seconds of real time after the turn
    EXPECT_EQ(engine->activeSceneName(), "9. Fruit Cutting Scene");
    EXPECT_TRUE(Of("analytics").empty()) << "no event on the way in";
    EXPECT_EQ(GameManager::sceneCounter, counted) << "nothing counted for the interstitials";
    // The trip is direct: the loading screen must not appear among the traced scenes.
    for (const auto& e : Of("scene")) EXPECT_NE(e["name"], "Loading Scene");
}

TEST_F(MiniGameMenuTest, TheWaitBeforeTheFadeIsGameTimeAndTheWaitAfterItRealTime) {
    OpenWashingStage();
    Click("MiniGameButton");
    Seconds(0.5);
    Click("FruitOption");
    // Stopped after the press, so the wait before the fade has already begun when the game clock
    // halts.
    engine::Time::SetTimeScale(0.0f);  // as the settings panel does
    Seconds(3.0);
    EXPECT_EQ(ScreenFader::instance->FadingDirection, -1) << "stands still while paused";
    engine::Time::SetTimeScale(1.0f);
    // Allows the whole delay again, since the paused seconds did not count towards it.
    Seconds(OpenDelay() + 0.05);
    ASSERT_EQ(ScreenFader::instance->FadingDirection, 1);
    // With game time stopped once more, only a wait in real time can still change the scene.
    engine::Time::SetTimeScale(0.0f);
    Seconds(FadeSeconds() + 0.05);
    EXPECT_NE(engine->activeSceneName(), "Wash Scene") << "the wait after the fade runs regardless of the pause";
}

}  // namespace
