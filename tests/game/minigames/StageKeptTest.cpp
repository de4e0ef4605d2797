// A trip to a mini-game and back keeps the stage as the child left it: the
// half-washed car, the tool on its way home, the lift where it stood; no
// second start, and the stage goes on from there to its end.
#include "game/audio/SoundRegistry.h"
#include "game/flow/GameManager.h"
#include "game/stages/ToolStageTest.h"
#include "game/stages/wash/WashingManager.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/Button.h"

#include <algorithm>
#include <vector>

using test::ToolStageTest;

namespace {

constexpr int kPatches = 7;

class StageKeptTest : public ToolStageTest {
protected:
    WashingManager* Manager() const { return Find("Manager")->GetComponent<WashingManager>(); }
    static std::string Patch(int i) { return "Jack/Car/Patches/Patch" + std::to_string(i); }
    void Foam(int from, int to) {
        for (int i = from; i < to; ++i) {
            Move(AimPoint("Gun", "Gun/Lance/Nozzle", BoxCenter(Patch(i))));
            for (int frames = 0; Manager()->ToolOf(Find("Gun"))->patchesDone <= i && frames < 400; ++frames) HoldFrames(1);
        }
    }
    std::vector<float> Foams() const {
        std::vector<float> out;
        for (int i = 0; i < kPatches; ++i) out.push_back(Alpha(Patch(i)));
        return out;
    }
    // Through the stage's drop-down menu to the named option, until the mini-game runs.
    void OpenFromMenu(const std::string& option, const std::string& scene) {
        Click("MiniGameButton");
        Seconds(0.5);
        Click(option);
        ASSERT_TRUE(Until([&] { return engine->activeSceneName() == scene; }));
        Frames(1);
    }
    // The back button of the mini-game, until the stage is shown again.
    void BackToTheStage() {
        Click("BackButton");
        ASSERT_TRUE(Until([&] { return engine->activeSceneName() == "Wash Scene"; }));
        Frames(1);
    }
    int Count(const std::string& analytics) const {
        const auto all = Analytics();
        return static_cast<int>(std::count(all.begin(), all.end(), analytics));
    }
};

TEST_F(StageKeptTest, AHalfWashedCarComesBackFromTheFruitGameAsItWasLeft) {
    Launch(4);
    Seconds(2.1);  // the lift is up, the gun in reach
    Grab("Gun");
    Foam(0, 3);
    Up();  // the gun is let go and starts its way home
    Frames(3);
    const std::vector<float> foams = Foams();
    const int bubbles = Manager()->ToolOf(Find("Gun"))->patchesDone;
    const engine::Vec2 jack = Position("Jack");
    const engine::Vec2 gunOnItsWay = Position("Gun");
    const float bar = Fill("Canvas/FoamBar/Fill");
    ASSERT_EQ(bubbles, 3);
    ClearTrace();

    OpenFromMenu("FruitOption", "9. Fruit Cutting Scene");
    EXPECT_EQ(engine->FindPath("Gun"), nullptr) << "the stage is asleep, out of sight";
    Seconds(2.0);
    BackToTheStage();

    ASSERT_EQ(engine->activeSceneName(), "Wash Scene");
    const auto scenes = Of("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back()["name"], "Wash Scene");
    EXPECT_TRUE(scenes.back().value("resumed", false)) << "the stage comes back, not loaded afresh";
    EXPECT_EQ(Count("GamePlay/GamePlayStartWithLevel/Wash Scene Started"), 0) << "no second start";
    EXPECT_EQ(Foams(), foams) << "the foam is where it was";
    EXPECT_EQ(Manager()->ToolOf(Find("Gun"))->patchesDone, bubbles);
    EXPECT_NEAR(Fill("Canvas/FoamBar/Fill"), bar, 1e-5f);
    EXPECT_NEAR(Position("Jack").x, jack.x, 1e-4f);
    EXPECT_NEAR(Position("Jack").y, jack.y, 1e-4f) << "the lift does not come in again";
    // The gun is still on its way home, from where it was.
    EXPECT_NEAR(Position("Gun").x, gunOnItsWay.x, 0.5f);
    EXPECT_NEAR(Position("Gun").y, gunOnItsWay.y, 0.5f);
    EXPECT_TRUE(Shown("Canvas/TopLeftCorner/SettingsButton")) << "the buttons hidden on the way out are back";

    // The stage goes on from there.
    Seconds(1.5);
    Grab("Gun");
    Foam(3, kPatches);
    HoldFrames(2);
    Up();
    EXPECT_EQ(Manager()->ToolOf(Find("Gun"))->patchesDone, kPatches);
    for (int i = 0; i < kPatches; ++i) EXPECT_GT(Alpha(Patch(i)), 0.6f) << i;

    // One press opens the menu again.
    Seconds(1.0);
    Click("MiniGameButton");
    Seconds(0.5);
    EXPECT_TRUE(Find("FruitOption")->GetComponent<engine::Button>()->interactable);
}

TEST_F(StageKeptTest, TheLoopsTheStageLeftSoundingAreSilentDuringTheTripAndSoundAgainBack) {
    Launch(4);
    Seconds(2.1);
    SoundRegistry& sounds = *SoundRegistry::instance;
    const auto playing = [&](const char* name) { return sounds.Find(name)->source->isPlaying(); };
    sounds.Play("carJack");  // the lift's motor, as while the lift moves
    OpenFromMenu("FruitOption", "9. Fruit Cutting Scene");
    EXPECT_FALSE(playing("carJack")) << "the stage's motor heard in the fruit game";
    Seconds(1.0);
    BackToTheStage();
    ASSERT_EQ(engine->activeSceneName(), "Wash Scene");
    EXPECT_TRUE(playing("carJack")) << "the stage wakes without its motor";
    // A trip with nothing looping brings nothing back.
    sounds.Stop("carJack");
    OpenFromMenu("FruitOption", "9. Fruit Cutting Scene");
    BackToTheStage();
    EXPECT_FALSE(playing("carJack"));
}

TEST_F(StageKeptTest, AReplayKeepsTheStageAndTheHomeButtonDropsIt) {
    Launch(4);
    Seconds(2.1);
    Grab("Gun");
    Foam(0, 2);
    Up();
    Seconds(1.0);
    const std::vector<float> foams = Foams();
    OpenFromMenu("FruitOption", "9. Fruit Cutting Scene");
    // A replay reloads the fruit game; the stage sleeps on.
    ClearTrace();
    engine::Engine::CallMethod(*Find("Cutting")->GetComponent<engine::Component>(), "ReopenScene");
    ASSERT_TRUE(Until([&] { return !Of("scene").empty(); }));
    Frames(1);
    ASSERT_EQ(engine->activeSceneName(), "9. Fruit Cutting Scene");
    EXPECT_EQ(engine->keptSceneName(), "Wash Scene");
    BackToTheStage();
    ASSERT_EQ(engine->activeSceneName(), "Wash Scene");
    EXPECT_EQ(Foams(), foams);

    // Home from the mini-game's settings panel: the makeover is left, the stage with it.
    OpenFromMenu("PuzzleOption", "10. Puzzle Scene");
    EXPECT_EQ(engine->keptSceneName(), "Wash Scene");
    Click("SettingsButton");
    Seconds(0.6);
    Click("HomeButton");
    Frames(2);
    EXPECT_EQ(engine->keptSceneName(), "");
    EXPECT_TRUE(Until([&] { return engine->activeSceneIndex() == 0; }));
}

}  // namespace
