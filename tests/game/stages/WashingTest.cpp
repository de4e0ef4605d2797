// The wash bay on its real scene: the lift and the gun arriving, the
// per-frame foaming, wiping and rinsing rates, one tool at a time in order,
// the brush held to y = 0, the dirt fading, the input block, the foam
// stopping off the car, the brush hint and the hand-off to the paint booth.
#include "game/audio/SettingsPanel.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/SceneTable.h"
#include "game/stages/ToolStageTest.h"
#include "game/stages/wash/WashingManager.h"
#include "game/stages/wash/WipeTool.h"
#include "platform/drawing/SpriteRenderer.h"

#include "platform/base/Random.h"
#include "support/WashBayWithAPolisher.h"

#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <string>

using test::ToolStageTest;

namespace {

class WashTest : public ToolStageTest {
protected:
    WashingManager* Manager() const { return Find("Manager")->GetComponent<WashingManager>(); }
    // The bay's patches, as many as its scene lists.
    int Patches() const { return static_cast<int>(Manager()->patches()); }
    static std::string Patch(int i) { return "Jack/Car/Patches/Patch" + std::to_string(i); }
    // The patches the tool of that object has finished (its row of the bay's table).
    const WashTool& Row(const std::string& tool) const { return *Manager()->ToolOf(Find(tool)); }
    const int& Done(const std::string& tool) const { return Row(tool).patchesDone; }
    // The brush's rail, from its row (a "wipe" tool).
    const WipeTool& Brush() const { return static_cast<const WipeTool&>(*Row("Roller").kind); }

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
    // Each tool over all seven patches, still held: the frame of its last patch ends it.
    void FoamAll() {
        Grab("Gun");
        for (int i = 0; i < Patches(); ++i) WorkPatch("Gun", "Gun/Lance/Nozzle", Done("Gun"), i);
    }
    void WipeAll() {
        Grab("Roller");
        for (int i = 0; i < Patches(); ++i) WorkPatch("Roller", "Roller/Face", Done("Roller"), i);
    }
    void RinseAll() {
        Grab("Shower");
        for (int i = 0; i < Patches(); ++i) WorkPatch("Shower", "Shower/Spray", Done("Shower"), i);
    }
    // The bay's table of tools, in its order.
    const std::vector<WashTool>& Rows() const { return Manager()->tools(); }
    // An object's path from its root, as Find takes it.
    static std::string PathOf(const engine::GameObject& object) {
        const engine::Transform* parent = object.transform().parent();
        return parent != nullptr ? PathOf(parent->gameObject()) + "/" + object.name() : object.name();
    }
    // Frames run until the row's tool rests where its row brings it, shown.
    void UntilInReach(const WashTool& row) {
        const std::string tool = PathOf(*row.object);
        const engine::Vec2 rest = row.comesIn.to.xy();
        const auto resting = [&] {
            const engine::Vec2 at = Position(tool);
            return Shown(tool) && std::abs(at.x - rest.x) < 1e-3f && std::abs(at.y - rest.y) < 1e-3f;
        };
        EXPECT_TRUE(Until(resting)) << tool << " never came within reach";
    }
    // The row's tool taken and worked over every patch by its probe, still held.
    void WorkAll(const WashTool& row) {
        const std::string tool = PathOf(*row.object), face = PathOf(*row.probeObject);
        Grab(tool);
        for (int i = 0; i < Patches(); ++i) WorkPatch(tool, face, row.patchesDone, i);
    }
    // With TOOL done and still held: each row after it in turn, up to
    // (not with) the row of UNTIL, or to the end; each let go, taken once it
    // is within reach and worked to its end, the last still held.
    void PlayTheRowsAfter(const std::string& tool, const std::string& until = {}) {
        bool after = false;
        for (const WashTool& row : Rows()) {
            if (!until.empty() && row.object.get() == Find(until)) return;
            if (after) {
                Up();
                UntilInReach(row);
                WorkAll(row);
            }
            after = after || row.object.get() == Find(tool);
        }
    }
    // From a finished gun (and any rows between): the brush rolled in.
    void GunDoneAndBrushIn() {
        FoamAll();
        PlayTheRowsAfter("Gun", "Roller");
        Up();
        UntilInReach(Row("Roller"));
        Seconds(0.05);
    }
    // From a finished brush (and any rows between): the brush gone, the shower come in.
    void BrushDoneAndShowerIn() {
        WipeAll();
        PlayTheRowsAfter("Roller", "Shower");
        Up();
        UntilInReach(Row("Shower"));
        Seconds(0.05);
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
    ExpectAt(Position("Jack"), Manager()->liftRaises.to.xy(), "the lift is up");
    EXPECT_FALSE(Playing("carJack"));
    EXPECT_FALSE(Shown("FoamBar"));
    Seconds(1.0);
    ExpectAt(Position("Gun"), Row("Gun").comesIn.to.xy(), "the gun is in reach");
    EXPECT_TRUE(Shown("FoamBar"));
    EXPECT_FALSE(Shown("DryBar"));
    EXPECT_FALSE(Shown("ShowerBar"));
}

TEST_F(WashTest, AClearPatchTakes61HeldFramesOfFoamAndTheBarShowsTheShareDone) {
    Arrive();
    Find(Patch(0))->GetComponent<engine::SpriteRenderer>()->color = {0.3f, 0.5f, 0.7f, 0.0f};
    Grab("Gun");
    EXPECT_FALSE(Shown("Jack/Car/Glow")) << "no glow before foam comes out";
    // The first held frame works where the gun was picked up, then brings it to the finger.
    Move(AimPoint("Gun", "Gun/Lance/Nozzle", BoxCenter(Patch(0))));
    EXPECT_EQ(Alpha(Patch(0)), 0.0f);
    HoldFrames(1);
    EXPECT_TRUE(Shown("Jack/Car/Glow")) << "the car glows while the foam lands on it";
    SetAlpha(Patch(0), 0.0f);
    HoldFrames(30);
    EXPECT_NEAR(Fill("Canvas/FoamBar/Fill"), 0.5f / Patches(), 1e-4f) << "half of one patch of seven";
    HoldFrames(30);
    EXPECT_LE(Alpha(Patch(0)), 0.6f);
    EXPECT_EQ(Done("Gun"), 0);
    const engine::Color tint = Find(Patch(0))->GetComponent<engine::SpriteRenderer>()->color;
    EXPECT_EQ(tint.r + tint.g + tint.b, 3.0f) << "the tint goes back to white";
    HoldFrames(1);
    EXPECT_GT(Alpha(Patch(0)), 0.6f);
    EXPECT_EQ(Done("Gun"), 1);
    EXPECT_NEAR(Fill("Canvas/FoamBar/Fill"), 1.0f / Patches(), 1e-4f) << "one patch of seven";
    EXPECT_TRUE(Emitting("Gun/Lance/Nozzle/Foam"));
    EXPECT_TRUE(Playing("Shower"));
    EXPECT_GT(Rotation("Gun/Lance"), 5.0f) << "the lance dips towards 18 degrees";
    // Only the current patch grows: now the next one.
    const float first = Alpha(Patch(0));
    HoldFrames(30);
    EXPECT_NEAR(Alpha(Patch(1)), 0.3f, 1e-4f);
    EXPECT_EQ(Alpha(Patch(0)), first);
    EXPECT_EQ(Alpha(Patch(2)), 0.0f);
    EXPECT_EQ(Done("Gun"), 1);
    EXPECT_NEAR(Fill("Canvas/FoamBar/Fill"), 1.5f / Patches(), 1e-4f);
}

TEST_F(WashTest, TheToolsWorkInTurnEachDoneOnTheFrameThatFinishesItsLastPatch) {
    Arrive();
    EXPECT_NE(Object("Thread(Clone)"), nullptr) << "the gun's hose";
    EXPECT_NE(Object("Shower Thread(Clone)"), nullptr) << "the shower's hose";
    FoamAll();
    EXPECT_EQ(Done("Gun"), 7);
    EXPECT_EQ(Fill("Canvas/FoamBar/Fill"), 1.0f);
    EXPECT_FALSE(Shown("Gun")) << "done on the frame its bar fills";
    EXPECT_FALSE(ColliderOn("Gun"));
    ExpectAt(Position("Gun"), Row("Gun").comesIn.to.xy(), "put back where it was picked up");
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
    ExpectAt(Position("Roller"), Row("Roller").comesIn.to.xy(), "the brush is in reach");

    // The brush: its sound while held, along y = 0 only, within its x range.
    ClearTrace();
    Grab("Roller");
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Dryer"}));
    EXPECT_FALSE(Shown("BrushHint"));
    Move({-20.0f, 3.0f});
    Move({-20.0f, 3.0f});
    ExpectAt(Position("Roller"), {Brush().railMinX, Brush().railY}, "clamped left");
    Move({20.0f, -4.0f});
    Move({20.0f, -4.0f});
    ExpectAt(Position("Roller"), {Brush().railMaxX, Brush().railY}, "clamped right");
    // Patch 0 from 0.61 down to 0.2: 83 frames.
    Move(AimPoint("Roller", "Roller/Face", BoxCenter(Patch(0))));
    const int wiped = HoldUntil([&] { return Done("Roller") > 0; });
    EXPECT_EQ(wiped, 83);
    EXPECT_NEAR(Fill("Canvas/DryBar/Fill"), 1.0f / Patches(), 1e-4f);
    for (int i = 1; i < Patches(); ++i) WorkPatch("Roller", "Roller/Face", Done("Roller"), i);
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
    ExpectAt(Position("Shower"), Row("Shower").comesIn.to.xy(), "the shower is in reach");

    // The shower: water and its sound while held, the patches down to nothing.
    ClearTrace();
    Grab("Shower");
    EXPECT_TRUE(Logged("inside mousedown"));
    EXPECT_TRUE(Shown("Shower/Water"));
    EXPECT_TRUE(Playing("Shower"));
    for (int i = 0; i < Patches(); ++i) {
        WorkPatch("Shower", "Shower/Spray", Done("Shower"), i);
        if (i == 0) {
            EXPECT_TRUE(Shown("Jack/Car/Glow")) << "the car glows while the water falls on it";
        }
    }
    for (int i = 0; i < Patches(); ++i) EXPECT_LE(Alpha(Patch(i)), 0.0f) << i;
    EXPECT_FALSE(Shown("Shower"));
    EXPECT_FALSE(ColliderOn("Shower"));
    Frames(1);
    EXPECT_EQ(Object("Shower Thread(Clone)"), nullptr);

    // Any tools the table has after the shower, each in its turn; then only
    // the last tool's full bar stays, and the lift lowers the car.
    PlayTheRowsAfter("Shower");
    for (const WashTool& row : Rows()) {
        EXPECT_EQ(Shown(PathOf(*row.bar)), &row == &Rows().back()) << row.what << ": only the last tool's bar stays";
    }
    EXPECT_EQ(Fill(PathOf(*Rows().back().fill->gameObject())), 1.0f);
    EXPECT_TRUE(Until([&] { return Playing("carJack"); })) << "once the last tool is put away";
    Up();
    Seconds(Manager()->liftLowers.seconds);
    ExpectAt(Position("Jack"), Manager()->liftLowers.to.xy(), "the lift is down");
    EXPECT_FALSE(Playing("carJack"));
    EXPECT_FALSE(Shown("NextButton"));
    Seconds(Manager()->nextAfterSeconds + 0.05);
    EXPECT_TRUE(Shown("NextButton"));
    EXPECT_FALSE(Shown("SettingsButton"));
    EXPECT_EQ(SoundsPlayed().back(), "Scene Completion");

    // A finished tool is never picked up again: the counters are never reset.
    Grab("Gun");
    Move({0.0f, 0.0f});
    ExpectAt(Position("Gun"), Row("Gun").comesIn.to.xy(), "the finished gun stays put");
}

TEST_F(WashTest, TheDirtFadesWithTheFirstSixWipedAndFirstFourRinsedPatches) {
    Arrive();
    GunDoneAndBrushIn();
    EXPECT_EQ(Alpha("Jack/Car/Dust"), 1.0f);
    Grab("Roller");
    for (int i = 0; i < 6; ++i) WorkPatch("Roller", "Roller/Face", Done("Roller"), i);
    Seconds(2.05);  // the last restarted fade ends
    EXPECT_NEAR(Alpha("Jack/Car/Dust"), 0.5f, 1e-3f);
    EXPECT_NEAR(Alpha("Jack/Car/Mud"), 0.5f, 1e-3f);
    SetAlpha("Jack/Car/Dust", 0.9f);
    WorkPatch("Roller", "Roller/Face", Done("Roller"), 6);
    Up();
    Seconds(0.5);
    EXPECT_EQ(Alpha("Jack/Car/Dust"), 0.9f) << "the seventh patch starts no fade";
    Seconds(2.05);

    Grab("Shower");
    for (int i = 0; i < 4; ++i) WorkPatch("Shower", "Shower/Spray", Done("Shower"), i);
    Seconds(4.05);
    EXPECT_NEAR(Alpha("Jack/Car/Dust"), 0.0f, 1e-3f);
    EXPECT_NEAR(Alpha("Jack/Car/Mud"), 0.0f, 1e-3f);
    SetAlpha("Jack/Car/Mud", 0.7f);
    for (int i = 4; i < Patches(); ++i) WorkPatch("Shower", "Shower/Spray", Done("Shower"), i);
    Seconds(1.0);
    EXPECT_EQ(Alpha("Jack/Car/Mud"), 0.7f) << "rinsed patches 5 to 7 leave the dirt alone";
}

// A tool held still over the car from its first held frame.
struct LiftCase {
    const char* tool;
    const char* face;
    const char* bar;
};
constexpr LiftCase kFoamGun{"Gun", "Gun/Lance/Nozzle", "Canvas/FoamBar/Fill"};
constexpr LiftCase kShower{"Shower", "Shower/Spray", "Canvas/ShowerBar/Fill"};

class WashLiftTest : public WashTest {
protected:
    // From a fresh scene (same random draws each time): the tool in reach.
    void Reach(const LiftCase& c) {
        engine::Random::Seed(engine::Random::kDefaultSeed);
        Arrive();
        if (std::string(c.tool) == kShower.tool) {
            GunDoneAndBrushIn();
            BrushDoneAndShowerIn();
        }
        ClearTrace();
        Grab(c.tool);
        Move(AimPoint(c.tool, c.face, BoxCenter(Patch(0))));  // every patch has the body's box
    }
    int Count(const LiftCase& c) const { return Done(c.tool); }
    // Frames held (counted from the first at the car) to the first bar that
    // looks full, and to the tool's end.
    std::pair<int, int> Window(const LiftCase& c) {
        Reach(c);
        int held = 1, looksFull = -1;
        while (Shown(c.tool) && held < 2000) {
            if (looksFull < 0 && Fill(c.bar) >= kLooksFull) looksFull = held;
            HoldFrames(1);
            ++held;
        }
        if (looksFull < 0) looksFull = held;
        return {looksFull, held};
    }
    void LiftAcrossTheFullBar(const LiftCase& c);
    static constexpr float kLooksFull = 0.95f;
};

// From two frames before the bar first looks full to the tool's end, a lift
// after every held frame either finds the tool done (and only then is the
// bar full) or finds its work and its hint still there.
void WashLiftTest::LiftAcrossTheFullBar(const LiftCase& c) {
    const auto [looksFull, end] = Window(c);
    ASSERT_LT(end, 2000) << c.tool;
    ASSERT_GT(end - looksFull, 3) << c.tool << ": the window is wide enough to look at";
    for (int lift = looksFull - 2; lift <= end; ++lift) {
        Reach(c);
        HoldFrames(lift - 1);
        Up();
        const bool done = !Shown(c.tool);
        const float fill = Fill(c.bar);
        if (fill >= 1.0f) {
            EXPECT_TRUE(done) << c.tool << " lifted after " << lift << ": a full bar is a finished tool";
        }
        if (!done) {
            EXPECT_LT(fill, 0.97f) << c.tool << " lifted after " << lift;
            EXPECT_LE(Count(c), Patches() - 1) << c.tool << " lifted after " << lift << ": work left to see";
            EXPECT_TRUE(ColliderOn(c.tool)) << c.tool << " lifted after " << lift;
            EXPECT_TRUE(Shown("ToolHint")) << c.tool << " lifted after " << lift << ": the hint comes back";
            // Taken again, it finishes the work.
            Grab(c.tool);
            Move(AimPoint(c.tool, c.face, BoxCenter(Patch(0))));
            HoldUntil([&] { return !Shown(c.tool); });
            EXPECT_EQ(Fill(c.bar), 1.0f) << c.tool << " lifted after " << lift;
        }
    }
}

TEST_F(WashLiftTest, TheFoamGunLiftedWhenItsBarLooksFullIsDoneOrStillShowsItsWork) { LiftAcrossTheFullBar(kFoamGun); }

TEST_F(WashLiftTest, TheShowerLiftedWhenItsBarLooksFullIsDoneOrStillShowsItsWork) { LiftAcrossTheFullBar(kShower); }

TEST_F(WashTest, EachToolTakesAsLongAtAnyFrameRate) {
    // Held seconds for each tool of the bay's table to work the first patch, at 60 frames a second and others.
    auto secondsPerTool = [&](int fps) {
        Launch(4);
        engine->SetFrameSeconds(1.0 / fps);
        Seconds(2.1);
        std::vector<double> seconds;
        for (const WashTool& row : Rows()) {
            const std::string tool = PathOf(*row.object), face = PathOf(*row.probeObject);
            UntilInReach(row);
            Grab(tool);
            Move(AimPoint(tool, face, BoxCenter(Patch(0))));
            const int frames = HoldUntil([&] { return row.patchesDone > 0; }, 2000);
            seconds.push_back(static_cast<double>(frames) / fps);
            for (int i = 1; i < Patches(); ++i) WorkPatch(tool, face, row.patchesDone, i);
            Up();
        }
        return seconds;
    };
    const auto at60 = secondsPerTool(60);
    EXPECT_NEAR(at60[0], 61.0 / 60, 1e-9) << "61 frames of foam at 60 a second";
    for (const int fps : {30, 120}) {
        const auto other = secondsPerTool(fps);
        // Within a few frames of 30 a second: each tool starts where the one before stopped.
        ASSERT_EQ(other.size(), at60.size());
        for (std::size_t t = 0; t < at60.size(); ++t) EXPECT_NEAR(other[t], at60[t], 0.1) << fps << " fps, tool " << t;
    }
}

TEST_F(WashTest, AToolCaughtOnItsWayInGoesBackToWhereItComesToRest) {
    Launch(4);
    Seconds(1.5);  // the gun is half-way in from beyond the right edge
    ASSERT_GT(Position("Gun").x, 5.5f);
    Grab("Gun");
    Move({0.0f, 4.0f});
    Move({0.0f, 4.0f});
    ExpectAt(HeldAt("Gun/Lance/Nozzle"), {0.0f, 4.0f}, "it follows the finger, not its flight");
    Up();
    ExpectAt(Position("Gun"), Row("Gun").comesIn.to.xy(), "its resting place, on the screen");
    Seconds(1.0);
    ExpectAt(Position("Gun"), Row("Gun").comesIn.to.xy(), "and it stays there");
    EXPECT_TRUE(Shown("FoamBar")) << "what its arrival starts has started";
    EXPECT_TRUE(Shown("ToolHint"));
}

TEST_F(WashTest, TheHintPointsAtTheGunThenTheShowerWhileEachWaits) {
    Launch(4);
    Seconds(1.9);
    EXPECT_FALSE(Shown("ToolHint")) << "the gun is still coming";
    Seconds(0.2);
    ASSERT_TRUE(Shown("ToolHint"));
    EXPECT_NEAR(Position("ToolHint").x, BoxCenter("Gun").x, 0.1f) << "over the gun (it pulses)";
    EXPECT_GT(Position("ToolHint").y, BoxCenter("Gun").y);
    Grab("Gun");
    EXPECT_FALSE(Shown("ToolHint")) << "taken";
    Up();
    EXPECT_TRUE(Shown("ToolHint")) << "put down with its work to do";
    FoamAll();
    EXPECT_FALSE(Shown("ToolHint")) << "the brush has its own arrow";
    Up();
    Seconds(1.05);
    BrushDoneAndShowerIn();
    ASSERT_TRUE(Shown("ToolHint"));
    EXPECT_NEAR(Position("ToolHint").x, BoxCenter("Shower").x, 0.1f) << "over the shower (it pulses)";
    Grab("Shower");
    EXPECT_FALSE(Shown("ToolHint"));
}

TEST_F(WashTest, WhileInputIsBlockedALetGoIsNotSeenAndTheToolStaysHeld) {
    Arrive();
    Grab("Gun");
    Move({2.0f, -4.0f});
    Move({2.0f, -4.0f});
    ExpectAt(HeldAt("Gun/Lance/Nozzle"), {2.0f, -4.0f}, "follows the finger by its nozzle");
    SettingsPanel::inputBlocked = true;
    Up();
    Frames(5);
    ExpectAt(HeldAt("Gun/Lance/Nozzle"), {2.0f, -4.0f}, "not put back");
    SettingsPanel::inputBlocked = false;
    // A new touch far from the gun: the press frame does nothing, the held frames bring the gun.
    Down({-6.0f, -4.0f});
    ExpectAt(HeldAt("Gun/Lance/Nozzle"), {2.0f, -4.0f}, "the press frame");
    Move({-6.0f, -4.0f});
    ExpectAt(HeldAt("Gun/Lance/Nozzle"), {-6.0f, -4.0f}, "still held");
    Up();
    ExpectAt(Position("Gun"), Row("Gun").comesIn.to.xy(), "put back on the next seen release");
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
    ASSERT_TRUE(Shown("Jack/Car/Glow"));
    Move({8.0f, 4.6f});  // the work of this frame still happens over the car
    Move({8.0f, 4.6f});
    EXPECT_FALSE(Emitting("Gun/Lance/Nozzle/Foam"));
    EXPECT_FALSE(Playing("Shower"));
    EXPECT_FALSE(Shown("Jack/Car/Glow")) << "no foam, no glow";
    HoldFrames(10);
    EXPECT_NEAR(Alpha(Patch(0)), alpha + 0.01f, 1e-5f);
    ClearTrace();
    Move(AimPoint("Gun", "Gun/Lance/Nozzle", BoxCenter(Patch(0))));
    HoldFrames(1);
    EXPECT_TRUE(Emitting("Gun/Lance/Nozzle/Foam"));
    EXPECT_TRUE(Shown("Jack/Car/Glow"));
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
    ExpectAt(Position("Roller"), Row("Roller").comesIn.to.xy(), "back where it was picked up");
}

TEST_F(WashTest, NextWaitsForTheInputBlockThenHandsOffToThePaintBooth) {
    Arrive();
    GunDoneAndBrushIn();
    BrushDoneAndShowerIn();
    RinseAll();
    PlayTheRowsAfter("Shower");
    Up();
    ASSERT_TRUE(Until([&] { return Shown("NextButton"); }));
    ClearTrace();
    SettingsPanel::inputBlocked = true;
    Manager()->NextBtnPressed();
    Frames(1);
    EXPECT_EQ(engine->activeSceneIndex(), 4);
    EXPECT_TRUE(SoundsPlayed().empty());
    SettingsPanel::inputBlocked = false;
    Click("NextButton");
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_EQ(LoadingScene::targetScene, scenes::IndexOf(scenes::Stage::Paint));
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"GamePlay/LevelCompleted/Wash Scene Completed"}));
}

// A tool added by the scene alone, a second wipe after the shower: the bay
// offers it once the shower is done, its work fills its own bar (let go
// half-way, it waits to be taken again), and the play goes on to the
// Next button with its bar, the last, left full.
TEST_F(WashTest, AToolAddedToTheScenesTableIsOfferedInItsTurnFillsItsOwnBarAndThePlayGoesOn) {
    Launch();
    ASSERT_TRUE(engine->LoadSceneText(test::WashBayWithAPolisher(GAME_CONTENT_DIR), "wash bay with a polisher", 4));
    ASSERT_NE(Find(test::kPolisher), nullptr);
    const WashTool& polisher = Row(test::kPolisher);
    const engine::Vec2 waited = Position(test::kPolisher);
    for (const WashTool& row : Rows()) {
        if (&row == &polisher) break;
        UntilInReach(row);
        ExpectAt(Position(test::kPolisher), waited, "it waits for the tools before it");
        EXPECT_FALSE(Shown(test::kPolishBar)) << row.what;
        WorkAll(row);
        Up();
    }

    UntilInReach(polisher);
    EXPECT_TRUE(Shown(test::kPolishBar));
    EXPECT_FALSE(Shown("ShowerBar")) << "the shower's bar has gone with it";
    EXPECT_EQ(Fill(test::kPolishFill), 0.0f);
    ASSERT_TRUE(Until([&] { return Shown("ToolHint"); }));
    EXPECT_NEAR(Position("ToolHint").x, BoxCenter(test::kPolisher).x, 0.1f) << "the bay's arrow over it";

    // Half the patches, then let go anywhere: back where it rests, pointed at again.
    Grab(test::kPolisher);
    EXPECT_FALSE(Shown("ToolHint"));
    const int half = Patches() / 2;
    for (int i = 0; i < half; ++i) WorkPatch(test::kPolisher, test::kPolisherFace, polisher.patchesDone, i);
    EXPECT_NEAR(Fill(test::kPolishFill), static_cast<float>(half) / Patches(), 1e-4f);
    Up();
    ExpectAt(Position(test::kPolisher), polisher.comesIn.to.xy(), "put back where it rests");
    EXPECT_TRUE(Shown("ToolHint")) << "its work is not done";
    Grab(test::kPolisher);
    for (int i = half; i < Patches(); ++i) {
        WorkPatch(test::kPolisher, test::kPolisherFace, polisher.patchesDone, i);
        if (i + 1 < Patches()) {
            EXPECT_NEAR(Fill(test::kPolishFill), static_cast<float>(i + 1) / Patches(), 1e-4f) << i;
        }
    }
    EXPECT_EQ(Fill(test::kPolishFill), 1.0f);
    EXPECT_FALSE(Shown(test::kPolisher)) << "put away once its last patch is done";
    EXPECT_TRUE(Shown(test::kPolishBar)) << "the last tool's bar stays";
    Up();
    ASSERT_TRUE(Until([&] { return Shown("NextButton"); })) << "the play goes on to the end";
    ExpectAt(Position("Jack"), Manager()->liftLowers.to.xy(), "the lift is down");
}

}  // namespace
