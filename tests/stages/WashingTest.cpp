// The wash bay on its real scene: the lift and the gun arriving, the
// per-frame foaming, wiping and rinsing rates, one tool at a time in order,
// the brush held to y = 0, the dirt fading, the input block, the foam
// stopping off the car, the brush hint and the hand-off to the paint booth.
#include "audio/SettingHandler.h"
#include "flow/LoadingScene.h"
#include "stages/ToolStageTest.h"
#include "stages/WashingManager.h"
#include "platform/core/SpriteRenderer.h"

#include <functional>
#include <string>

using test::ToolStageTest;

namespace {

constexpr int kPatches = 7;

class WashTest : public ToolStageTest {
protected:
    WashingManager* Manager() const { return Find("Manager")->GetComponent<WashingManager>(); }
    static std::string Patch(int i) { return "Jack/Car/Patches/Patch" + std::to_string(i); }

    // The scene, with the lift up and the gun in reach.
    void Arrive() {
        Launch(4);
        Seconds(2.1);
    }
    // Holds (one frame at a time) until `done`, at most `limit` frames; the frames held.
    int HoldUntil(const std::function<bool()>& done, int limit = 400) {
        int frames = 0;
        while (!done() && frames < limit) {
            HoldFrames(1);
            ++frames;
        }
        EXPECT_TRUE(done()) << "still not done after " << limit << " frames";
        return frames;
    }
    // With the tool held: puts its face over patch i and holds until the counter passes i.
    void WorkPatch(const std::string& tool, const std::string& face, const int& counter, int i) {
        Move(AimPoint(tool, face, BoxCenter(Patch(i))));
        HoldUntil([&] { return counter > i; });
    }
    // Each tool over all seven patches, still held; its completion is the next held frame.
    void FoamAll() {
        Grab("Gun");
        for (int i = 0; i < kPatches; ++i) WorkPatch("Gun", "Gun/Lance/Nozzle", Manager()->bubbleCount, i);
    }
    void WipeAll() {
        Grab("Roller");
        for (int i = 0; i < kPatches; ++i) WorkPatch("Roller", "Roller/Face", Manager()->spongCount, i);
    }
    void RinseAll() {
        Grab("Shower");
        for (int i = 0; i < kPatches; ++i) WorkPatch("Shower", "Shower/Spray", Manager()->showerCount, i);
    }
    // From a finished gun: the brush rolls in (1 s).
    void GunDoneAndBrushIn() {
        FoamAll();
        HoldFrames(1);
        Up();
        Seconds(1.05);
    }
    void BrushDoneAndShowerIn() {
        WipeAll();
        HoldFrames(1);
        Up();
        Seconds(2.05);  // the brush leaves (1 s), then the shower comes (1 s)
    }
};

void ExpectAt(engine::Vec2 actual, engine::Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(WashTest, TheLiftRaisesTheCarThenTheGunComesAndItsBarShows) {
    Launch(4);
    ClearTrace();
    Frames(1);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"GamePlay/GamePlayStartWithLevel/Wash Scene Started"}));
    Seconds(0.25);
    EXPECT_FALSE(Playing("carJack"));
    Seconds(0.1);
    EXPECT_TRUE(Playing("carJack")) << "0.3 s after the lift starts";
    Seconds(0.7);
    ExpectAt(Position("Jack"), {0.05f, -3.08f}, "the lift is up");
    EXPECT_FALSE(Playing("carJack"));
    EXPECT_FALSE(Shown("FoamBar"));
    Seconds(1.0);
    ExpectAt(Position("Gun"), {4.93f, 2.31f}, "the gun is in reach");
    EXPECT_TRUE(Shown("FoamBar"));
    EXPECT_FALSE(Shown("DryBar"));
    EXPECT_FALSE(Shown("ShowerBar"));
}

TEST_F(WashTest, AClearPatchTakes61HeldFramesOfFoamAndFillsTheBarOnTheOther60) {
    Arrive();
    Find(Patch(0))->GetComponent<engine::SpriteRenderer>()->color = {0.3f, 0.5f, 0.7f, 0.0f};
    Grab("Gun");
    EXPECT_TRUE(Shown("Jack/Car/Glow")) << "the hint while the gun is held";
    // The first held frame works where the gun was picked up, then brings it to the finger.
    Move(AimPoint("Gun", "Gun/Lance/Nozzle", BoxCenter(Patch(0))));
    EXPECT_EQ(Alpha(Patch(0)), 0.0f);
    HoldFrames(60);
    EXPECT_LE(Alpha(Patch(0)), 0.6f);
    EXPECT_EQ(Manager()->bubbleCount, 0);
    EXPECT_NEAR(Fill("Canvas/FoamBar/Fill"), 0.15f, 1e-4f);
    const engine::Color tint = Find(Patch(0))->GetComponent<engine::SpriteRenderer>()->color;
    EXPECT_EQ(tint.r + tint.g + tint.b, 3.0f) << "the tint goes back to white";
    HoldFrames(1);
    EXPECT_GT(Alpha(Patch(0)), 0.6f);
    EXPECT_EQ(Manager()->bubbleCount, 1);
    EXPECT_NEAR(Fill("Canvas/FoamBar/Fill"), 0.15f, 1e-4f) << "the frame that finishes a patch adds no fill";
    EXPECT_TRUE(Emitting("Gun/Lance/Nozzle/Foam"));
    EXPECT_TRUE(Playing("Shower"));
    EXPECT_GT(Rotation("Gun/Lance"), 5.0f) << "the lance dips towards 18 degrees";
    // Only the current patch grows: now the next one.
    const float first = Alpha(Patch(0));
    HoldFrames(30);
    EXPECT_NEAR(Alpha(Patch(1)), 0.3f, 1e-4f);
    EXPECT_EQ(Alpha(Patch(0)), first);
    EXPECT_EQ(Alpha(Patch(2)), 0.0f);
    EXPECT_EQ(Manager()->bubbleCount, 1);
}

TEST_F(WashTest, TheToolsWorkInTurnEachDoneOnTheHeldFrameAfterItsLastPatch) {
    Arrive();
    EXPECT_NE(Object("Thread(Clone)"), nullptr) << "the gun's hose";
    EXPECT_NE(Object("Shower Thread(Clone)"), nullptr) << "the shower's hose";
    FoamAll();
    EXPECT_EQ(Manager()->bubbleCount, 7);
    EXPECT_TRUE(Shown("Gun")) << "done only on the next held frame";
    EXPECT_NEAR(Fill("Canvas/FoamBar/Fill"), 1.0f, 0.02f);
    HoldFrames(1);
    EXPECT_FALSE(Shown("Gun"));
    EXPECT_FALSE(ColliderOn("Gun"));
    ExpectAt(Position("Gun"), {4.93f, 2.31f}, "put back where it was picked up");
    EXPECT_FALSE(Shown("FoamBar"));
    EXPECT_TRUE(Shown("DryBar"));
    EXPECT_TRUE(Shown("BrushHint"));
    EXPECT_FALSE(Shown("Jack/Car/Glow"));
    EXPECT_FALSE(Playing("Shower"));
    Frames(1);
    EXPECT_EQ(Object("Thread(Clone)"), nullptr) << "the gun's hose goes with it";
    EXPECT_NE(Object("Shower Thread(Clone)"), nullptr);
    Up();
    Seconds(1.05);
    ExpectAt(Position("Roller"), {5.71f, 0.0f}, "the brush is in reach");

    // The brush: its sound while held, along y = 0 only, within its x range.
    ClearTrace();
    Grab("Roller");
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Dryer"}));
    EXPECT_FALSE(Shown("BrushHint"));
    Move({-20.0f, 3.0f});
    Move({-20.0f, 3.0f});
    ExpectAt(Position("Roller"), {-7.81f, 0.0f}, "clamped left");
    Move({20.0f, -4.0f});
    Move({20.0f, -4.0f});
    ExpectAt(Position("Roller"), {7.54f, 0.0f}, "clamped right");
    // Patch 0 from 0.61 down to 0.2: 83 frames, the 82 before the last filling the bar.
    Move(AimPoint("Roller", "Roller/Face", BoxCenter(Patch(0))));
    const int wiped = HoldUntil([&] { return Manager()->spongCount > 0; });
    EXPECT_EQ(wiped, 83);
    EXPECT_NEAR(Fill("Canvas/DryBar/Fill"), 82 * 0.0018f, 1e-3f);
    for (int i = 1; i < kPatches; ++i) WorkPatch("Roller", "Roller/Face", Manager()->spongCount, i);
    EXPECT_TRUE(Shown("Roller"));
    HoldFrames(1);
    EXPECT_TRUE(Logged("Completed"));
    EXPECT_FALSE(Shown("Roller"));
    EXPECT_FALSE(ColliderOn("Roller"));
    EXPECT_FALSE(Playing("Dryer"));
    EXPECT_EQ(Object("BrushHint"), nullptr) << "the hint is gone for good";
    EXPECT_FALSE(Shown("DryBar"));
    Up();
    Seconds(1.05);
    EXPECT_TRUE(Shown("ShowerBar"));
    Seconds(1.0);
    ExpectAt(Position("Shower"), {4.9f, 2.41f}, "the shower is in reach");

    // The shower: water and its sound while held, the patches down to nothing.
    ClearTrace();
    Grab("Shower");
    EXPECT_TRUE(Logged("inside mousedown"));
    EXPECT_TRUE(Shown("Shower/Water"));
    EXPECT_TRUE(Playing("Shower"));
    EXPECT_TRUE(Shown("Jack/Car/Glow"));
    for (int i = 0; i < kPatches; ++i) WorkPatch("Shower", "Shower/Spray", Manager()->showerCount, i);
    for (int i = 0; i < kPatches; ++i) EXPECT_LE(Alpha(Patch(i)), 0.0f) << i;
    HoldFrames(1);
    EXPECT_FALSE(Shown("Shower"));
    EXPECT_FALSE(ColliderOn("Shower"));
    EXPECT_TRUE(Shown("ShowerBar")) << "the shower's bar stays";
    Frames(1);
    EXPECT_EQ(Object("Shower Thread(Clone)"), nullptr);
    EXPECT_TRUE(Playing("carJack"));
    Up();
    Seconds(5.0);
    ExpectAt(Position("Jack"), {0.05f, -4.18f}, "the lift is down");
    EXPECT_FALSE(Playing("carJack"));
    EXPECT_FALSE(Shown("NextButton"));
    Seconds(1.05);
    EXPECT_TRUE(Shown("NextButton"));
    EXPECT_FALSE(Shown("SettingsButton"));
    EXPECT_EQ(SoundsPlayed().back(), "Scene Completion");

    // A finished tool is never picked up again: the counters are never reset.
    Grab("Gun");
    Move({0.0f, 0.0f});
    ExpectAt(Position("Gun"), {4.93f, 2.31f}, "the finished gun stays put");
}

TEST_F(WashTest, TheDirtFadesWithTheFirstSixWipedAndFirstFourRinsedPatches) {
    Arrive();
    GunDoneAndBrushIn();
    EXPECT_EQ(Alpha("Jack/Car/Dust"), 1.0f);
    Grab("Roller");
    for (int i = 0; i < 6; ++i) WorkPatch("Roller", "Roller/Face", Manager()->spongCount, i);
    Seconds(2.05);  // the last restarted fade ends
    EXPECT_NEAR(Alpha("Jack/Car/Dust"), 0.5f, 1e-3f);
    EXPECT_NEAR(Alpha("Jack/Car/Mud"), 0.5f, 1e-3f);
    SetAlpha("Jack/Car/Dust", 0.9f);
    WorkPatch("Roller", "Roller/Face", Manager()->spongCount, 6);
    Seconds(0.5);
    EXPECT_EQ(Alpha("Jack/Car/Dust"), 0.9f) << "the seventh patch starts no fade";
    HoldFrames(1);
    Up();
    Seconds(2.05);

    Grab("Shower");
    for (int i = 0; i < 4; ++i) WorkPatch("Shower", "Shower/Spray", Manager()->showerCount, i);
    Seconds(4.05);
    EXPECT_NEAR(Alpha("Jack/Car/Dust"), 0.0f, 1e-3f);
    EXPECT_NEAR(Alpha("Jack/Car/Mud"), 0.0f, 1e-3f);
    SetAlpha("Jack/Car/Mud", 0.7f);
    for (int i = 4; i < kPatches; ++i) WorkPatch("Shower", "Shower/Spray", Manager()->showerCount, i);
    Seconds(1.0);
    EXPECT_EQ(Alpha("Jack/Car/Mud"), 0.7f) << "rinsed patches 5 to 7 leave the dirt alone";
}

TEST_F(WashTest, ALetGoBetweenTheLastPatchAndTheNextHeldFrameLeavesTheWorkForTheNextPickUp) {
    Arrive();
    FoamAll();
    Up();
    EXPECT_TRUE(Shown("Gun"));
    ExpectAt(Position("Gun"), {4.93f, 2.31f}, "back where it was picked up");
    EXPECT_FALSE(Emitting("Gun/Lance/Nozzle/Foam"));
    EXPECT_FALSE(Playing("Shower"));
    Seconds(1.0);
    EXPECT_NEAR(Rotation("Gun/Lance"), 0.0f, 0.5f) << "the lance turns back over 1 s";
    Grab("Gun");
    EXPECT_TRUE(Shown("Gun"));
    HoldFrames(1);
    EXPECT_FALSE(Shown("Gun"));
    EXPECT_TRUE(Shown("DryBar"));
}

TEST_F(WashTest, WhileInputIsBlockedALetGoIsNotSeenAndTheToolStaysHeld) {
    Arrive();
    Grab("Gun");
    Move({2.0f, -4.0f});
    Move({2.0f, -4.0f});
    ExpectAt(Position("Gun"), {2.0f, -4.0f}, "follows the finger");
    SettingHandler::isDrag = true;
    Up();
    Frames(5);
    ExpectAt(Position("Gun"), {2.0f, -4.0f}, "not put back");
    SettingHandler::isDrag = false;
    // A new touch far from the gun: the press frame does nothing, the held frames bring the gun.
    Down({-6.0f, -4.0f});
    ExpectAt(Position("Gun"), {2.0f, -4.0f}, "the press frame");
    Move({-6.0f, -4.0f});
    ExpectAt(Position("Gun"), {-6.0f, -4.0f}, "still held");
    Up();
    ExpectAt(Position("Gun"), {4.93f, 2.31f}, "put back on the next seen release");
    EXPECT_TRUE(Logged("shower Up"));
}

TEST_F(WashTest, TheFoamAndItsSoundStopWhileTheNozzleIsOffTheCar) {
    Arrive();
    Grab("Gun");
    Move(AimPoint("Gun", "Gun/Lance/Nozzle", BoxCenter(Patch(0))));
    HoldFrames(3);
    ASSERT_TRUE(Emitting("Gun/Lance/Nozzle/Foam"));
    ASSERT_TRUE(Playing("Shower"));
    const float alpha = Alpha(Patch(0));
    Move({8.0f, 4.6f});  // the work of this frame still happens over the car
    Move({8.0f, 4.6f});
    EXPECT_FALSE(Emitting("Gun/Lance/Nozzle/Foam"));
    EXPECT_FALSE(Playing("Shower"));
    HoldFrames(10);
    EXPECT_NEAR(Alpha(Patch(0)), alpha + 0.01f, 1e-5f);
    ClearTrace();
    Move(AimPoint("Gun", "Gun/Lance/Nozzle", BoxCenter(Patch(0))));
    HoldFrames(1);
    EXPECT_TRUE(Emitting("Gun/Lance/Nozzle/Foam"));
    EXPECT_EQ(Plays("Shower"), 1) << "started again, once";
}

TEST_F(WashTest, TheBrushLetGoUnfinishedPointsAtItselfAgainAndFallsSilent) {
    Arrive();
    GunDoneAndBrushIn();
    ASSERT_TRUE(Shown("BrushHint"));
    Grab("Roller");
    EXPECT_FALSE(Shown("BrushHint"));
    EXPECT_TRUE(Playing("Dryer"));
    Move({0.0f, 0.0f});
    Up();
    EXPECT_TRUE(Shown("BrushHint"));
    EXPECT_FALSE(Playing("Dryer"));
    ExpectAt(Position("Roller"), {5.71f, 0.0f}, "back where it was picked up");
}

TEST_F(WashTest, NextWaitsForTheInputBlockThenHandsOffToThePaintBooth) {
    Arrive();
    GunDoneAndBrushIn();
    BrushDoneAndShowerIn();
    RinseAll();
    HoldFrames(1);
    Up();
    Seconds(6.1);
    ASSERT_TRUE(Shown("NextButton"));
    ClearTrace();
    SettingHandler::isDrag = true;
    Manager()->NextBtnPressed();
    Frames(1);
    EXPECT_EQ(engine->activeSceneIndex(), 4);
    EXPECT_TRUE(SoundsPlayed().empty());
    SettingHandler::isDrag = false;
    Click("NextButton");
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_EQ(LoadingScene::sceneInd, 5);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"GamePlay/LevelCompleted/Wash Scene Completed"}));
}

}  // namespace
