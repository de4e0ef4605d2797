// The paint booth on its real scene: the car and the pots arriving, a
// colour chosen by touch, the per-frame paint and fill rates and the
// threshold, the spray over and off the car, the release, several colour
// presses, the completion burst and sound, the input block and the
// hand-off to the decoration stage.
#include "game/audio/SettingsPanel.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/SceneTable.h"
#include "game/stages/ToolStageTest.h"
#include "game/stages/paint/PaintManager.h"
#include "game/stages/paint/SprayTool.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/drawing/Screen.h"
#include "platform/input/Collider2D.h"
#include "platform/time/Animator.h"

#include <cmath>
#include <string>
#include <utility>

using test::ToolStageTest;

namespace {

// Drives the booth with taps, drags and waits, then reads back alphas, bar fill, sounds, particles
// and positions. Times and rates are taken from the scene's own manager and gun, so many
// expectations follow the scene data, while limits such as 0.97 are fixed here. A painting test
// runs in a set order: arrive, tap a pot, wait for the pots to leave and the gun to come, aim,
// then hold for a counted number of frames. A position in this array is the colour's index
// throughout: TapPot(4) must leave chosenColorIndex at 4 and show Paint_blue.
const char* const kColours[] = {"yellow", "green", "orange", "red", "blue", "purple"};

class PaintTest : public ToolStageTest {
protected:
    PaintManager* Manager() const { return Find("Manager")->GetComponent<PaintManager>(); }
    // The spray gun's row of the booth's table of tools, and its kind's numbers (a "spray" tool).
    const PaintTool& Gun() const { return Manager()->tools().front(); }
    // The cast is unchecked, so it holds only while the first tool's kind really is a SprayTool.
    // The overload that takes an index is unrelated: it builds the path of one colour's spray.
    const SprayTool& Spray() const { return static_cast<const SprayTool&>(*Gun().kind); }
    static std::string Overlay(int i) { return std::string("Car/Overlays/Paint_") + kColours[i]; }
    static std::string Spray(int i) { return std::string("Gun/Paint_") + kColours[i] + "/Spray"; }

    // The booth's moves, as its scene times them.
    double CarIn() const { return static_cast<double>(Manager()->carDrivesIn.seconds); }
    double PotsUp() const { return static_cast<double>(Manager()->potsRise.seconds); }
    double PotsAway() const { return static_cast<double>(Manager()->potsLeaveSeconds); }
    double GunIn() const { return static_cast<double>(Gun().comesIn.seconds); }
    // Painting frames (of a sixtieth of a second) until a clear overlay is past its threshold.
    int FramesToPaint() const {
        // The alpha has to go past the threshold, not just reach it, hence the extra frame: with
        // 0.9 and 0.001 a frame, 900 frames land on the threshold and the answer is 901. Rounding
        // matters because the float quotient may come out just under 900, and a plain cast would
        // lose a frame.
        return static_cast<int>(std::lround(Spray().done / Spray().step)) + 1;
    }

    // The scene with the pots in place.
    void Arrive() {
        Launch(5);
        UntilThePotsAreUp();
    }
    // The extra 0.05 s is three frames at 60 a second, so both moves have ended before a test
    // looks. The wait counts from the launch, so nothing else may run in between.
    void UntilThePotsAreUp() { Seconds(CarIn() + PotsUp() + 0.05); }
    // From a colour's choice: the pots leave, then the gun comes in.
    void UntilTheGunIsInReach() { Seconds(PotsAway() + GunIn() + 0.05); }
    // A tap on pot i.
    void TapPot(int i) {
        // The pot's centre is looked up at the moment of the tap, so a pot that is still rising or
        // already sliding away is touched where it is then.
        Down(BoxCenter(std::string("Grid/Pot_") + kColours[i]));
        Up();
    }
    // Colour i chosen and the gun in reach.
    void Ready(int i) {
        // The order matters: the second wait is counted from the tap, and a tap made before the
        // pots are up would take effect later and leave that wait too short.
        Arrive();
        TapPot(i);
        UntilTheGunIsInReach();
    }
    // Picks the gun up and brings its nozzle over a world point (the first
    // held frame at the target still works where the nozzle was).
    void AimAt(engine::Vec2 target) {
        // Because of that late first frame the overlay has no paint yet when this returns, so a
        // test may equate the frames it holds afterwards with steps of paint.
        Grab("Gun");
        Move(AimPoint("Gun", "Gun/NozzleTip", target));
    }
    void AimAtOverlay(int i) { AimAt(BoxCenter(Overlay(i))); }
    // The body's top edge, above the paintable area: over the body, off the overlay.
    engine::Vec2 AboveThePaint() const { return {0.0f, -0.1f}; }
};

void ExpectAt(engine::Vec2 actual, engine::Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(PaintTest, TheCarSlidesInThenThePotsRise) {
    Launch(5);
    // Drops what the launch itself recorded, so the exact comparison below sees only the event of
    // the first frame.
    ClearTrace();
    Frames(1);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"GamePlay/GamePlayStartWithLevel/Paint Scene Started"}));
    const double music = static_cast<double>(Manager()->musicAfterSeconds);
    // The music is bracketed: silent shortly before its time, playing shortly after. The two waits
    // add up to its delay plus 0.05 s.
    Seconds(music - 0.05);
    EXPECT_EQ(Plays("Main Menu"), 0);
    Seconds(0.1);
    EXPECT_EQ(Plays("Main Menu"), 1);
    // The delay is subtracted because it has already been waited out, which brings the clock to
    // just past the end of the car's drive.
    Seconds(CarIn() - music);
    ExpectAt(Find("Car")->transform().localPosition().xy(), Manager()->carDrivesIn.to.xy(), "the car");
    Seconds(PotsUp());
    ExpectAt(Find("Grid")->transform().localPosition().xy(), Manager()->potsRise.to.xy(), "the pots");
    ExpectAt(Position("Gun"), {13.0f, 1.5f}, "the gun waits out of sight");
    EXPECT_FALSE(Shown("Canvas/PaintBar"));
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Shown(Overlay(i))) << i;
}

TEST_F(PaintTest, ATappedPotChoosesItsColourThenThePotsLeaveAndTheGunComes) {
    Arrive();
    ClearTrace();
    TapPot(4);
    EXPECT_EQ(PaintManager::chosenColorIndex, 4);
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Click"}));
    EXPECT_TRUE(Emitting("Burst"));
    // Both loops of objects are checked in full, so a second overlay or cup left showing fails as
    // surely as a missing one.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Shown(Overlay(i)), i == 4) << i;
        EXPECT_EQ(Shown(std::string("Gun/Paint_") + kColours[i]), i == 4) << i;
    }
    Seconds(PotsAway());
    ExpectAt(Position("Grid"), {0.0f, -6.2f}, "the pots leave, beneath the screen");
    EXPECT_TRUE(Shown("Canvas/PaintBar"));
    Seconds(GunIn());
    ExpectAt(Position("Gun"), Gun().comesIn.to.xy(), "the gun in reach");
    // Object is used here because it can answer null for a name that is not in the scene.
    EXPECT_NE(Object("Thread(Clone)"), nullptr) << "its hose";
}

TEST_F(PaintTest, APotTappedWhileThePotsRiseChoosesItsColourOnceTheyAreUp) {
    Launch(5);
    Seconds(CarIn() + PotsUp() / 2);  // the car has stopped; the pots are half-way up
    ClearTrace();
    TapPot(2);
    TapPot(5);  // a second pot tapped on the way changes nothing
    // Completes the rise with a little to spare. The early tap is remembered and acted on only
    // now, so one click in total also proves that the second tap was not queued behind it.
    Seconds(PotsUp() / 2 + 0.1);
    EXPECT_EQ(Plays("Click"), 1);
    EXPECT_EQ(PaintManager::chosenColorIndex, 2);
    EXPECT_TRUE(Shown(Overlay(2)));
    EXPECT_FALSE(Shown(Overlay(5)));
    UntilTheGunIsInReach();
    ExpectAt(Position("Gun"), Gun().comesIn.to.xy(), "the gun in reach");
}

TEST_F(PaintTest, TwoQuickPotTapsMakeOneChoiceTheFirst) {
    Arrive();
    ClearTrace();
    TapPot(1);
    Seconds(0.25);  // the pots are sliding away, the second pot still under the finger
    TapPot(3);
    EXPECT_EQ(Plays("Click"), 1);
    EXPECT_TRUE(Shown(Overlay(1)));
    EXPECT_FALSE(Shown(Overlay(3)));
    EXPECT_FALSE(Shown("Gun/Paint_red")) << "the cup keeps the chosen colour";
    EXPECT_EQ(PaintManager::chosenColorIndex, 1);
    UntilTheGunIsInReach();
    AimAtOverlay(1);
    HoldFrames(10);
    // The tolerance is a tenth of a 0.001 step, so a single frame of paint too many or too few
    // would fail.
    EXPECT_NEAR(Alpha(Overlay(1)), 10 * Spray().step, 1e-4f);
    EXPECT_EQ(Alpha(Overlay(3)), 0.0f);
    EXPECT_TRUE(Emitting(Spray(1)));
    EXPECT_FALSE(Emitting(Spray(3)));
}

TEST_F(PaintTest, TheGunCaughtOnItsWayInGoesBackToWhereItComesToRest) {
    Arrive();
    TapPot(0);
    Seconds(PotsAway() + GunIn() / 2);  // the pots have left; the gun is half-way in
    // Guards the premise: if the gun had already arrived, the grab below would not catch it on its
    // way in.
    ASSERT_GT(Position("Gun").x, 4.5f);
    Grab("Gun");
    Move({-3.0f, 3.0f});
    Move({-3.0f, 3.0f});
    Up();
    ExpectAt(Position("Gun"), Gun().comesIn.to.xy(), "its resting place");
    // Waits a whole entrance more, so that an entrance still running after the release would have
    // moved the gun by now.
    Seconds(GunIn());
    ExpectAt(Position("Gun"), Gun().comesIn.to.xy(), "and it stays there");
    EXPECT_TRUE(Shown("ToolHint"));
}

TEST_F(PaintTest, ThePotsLeaveTheScreenWhateverItsShape) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{2048, 1536}, std::pair{2520, 1080}}) {
        // Set before Arrive, which launches the scene anew, so each round plays out wholly at one
        // shape: 16:9, 4:3 and 21:9.
        engine::Screen::SetSize(width, height);
        Arrive();
        TapPot(2);
        Seconds(PotsAway() + 0.05);
        // Half the visible height below the camera's centre is the bottom edge, and it is the top
        // of each pot's collider that has to be under it.
        const float screenBottom = engine::Camera::position().y - engine::Camera::VisibleHalfSize().y;
        for (int i = 0; i < 6; ++i) {
            const engine::GameObject* pot = Find(std::string("Grid/Pot_") + kColours[i]);
            const float potTop = pot->GetComponent<engine::Collider2D>()->bounds().max().y;
            EXPECT_LT(potTop, screenBottom) << width << "x" << height << " pot " << i;
        }
    }
}

TEST_F(PaintTest, AColourTheBoothDoesNotHaveIsReportedAndChangesNothing) {
    Arrive();
    ClearTrace();
    // The two indices just outside the valid range of 0 to 5.
    for (const int index : {-1, 6}) {
        engine::Engine::CallMethod(*Manager(), "GridPressed", index);
        EXPECT_TRUE(Logged("PaintManager: no colour " + std::to_string(index) + " (the booth has 6)")) << index;
    }
    // The index is static and outlives a scene, so this 0 also depends on an earlier test's colour
    // having been cleared by now.
    EXPECT_EQ(PaintManager::chosenColorIndex, 0);
    EXPECT_TRUE(SoundsPlayed().empty());
    Seconds(PotsAway());
    ExpectAt(Find("Grid")->transform().localPosition().xy(), Manager()->potsRise.to.xy(), "the pots stay");
}

TEST_F(PaintTest, AClearOverlayIsPaintedOneFramePastItsThresholdAndTheGunAndHoseGo) {
    Ready(0);
    AimAtOverlay(0);
    const int toPaint = FramesToPaint();
    int frames = 0;
    // The cap ends the loop when the gun never goes, so a failure shows as a wrong count and not
    // as a hang.
    while (Shown("Gun") && frames < 4 * toPaint) {
        HoldFrames(1);
        ++frames;
        // The bar shows alpha as a share of the threshold: with 901 frames to paint, frame 450 has
        // an alpha of 0.45, which is half of 0.9.
        if (frames == (toPaint - 1) / 2) {
            EXPECT_NEAR(Fill("Canvas/PaintBar/Fill"), 0.5f, 1e-3f) << "the share of the way to painted";
        }
        // The last frame before completion, where the alpha may sit on the threshold but not
        // beyond it.
        if (frames == toPaint - 1) {
            EXPECT_LE(Alpha(Overlay(0)), Spray().done);
            EXPECT_LT(Fill("Canvas/PaintBar/Fill"), 0.97f) << "short of full while the car is not painted";
        }
    }
    EXPECT_EQ(frames, toPaint);
    EXPECT_GT(Alpha(Overlay(0)), Spray().done);
    EXPECT_FALSE(ColliderOn("Gun"));
    ExpectAt(Position("Gun"), Gun().comesIn.to.xy(), "put back where it was picked up");
    EXPECT_FALSE(Shown("Canvas/PaintBar"));
    EXPECT_FALSE(Shown("Car/Glow"));
    EXPECT_FALSE(Playing("Spray"));
    EXPECT_TRUE(Shown("NextButton"));
    EXPECT_FALSE(Shown("SettingsButton"));
    EXPECT_EQ(Plays("Scene Completion"), 1);
    // The hose and the animation are looked for one frame later, when their removal has taken
    // effect.
    Frames(1);
    EXPECT_EQ(Object("Thread(Clone)"), nullptr);
    EXPECT_EQ(Find("Gun")->GetComponent<engine::Animator>(), nullptr) << "its animation is gone for good";
}

TEST_F(PaintTest, PaintingTakesAsLongAtAnyFrameRate) {
    auto secondsToPaint = [&](int fps) {
        // Arrive cannot serve here, because the frame length has to be set between the launch and
        // the waits.
        Launch(5);
        engine->SetFrameSeconds(1.0 / fps);
        UntilThePotsAreUp();
        TapPot(0);
        UntilTheGunIsInReach();
        AimAtOverlay(0);
        // Starts at one for the frame AimAt spends at the car before any paint lands, which is why
        // the expected time below has one frame more than FramesToPaint.
        int frames = 1;
        while (Shown("Gun") && frames < 4000) {
            HoldFrames(1);
            ++frames;
        }
        return static_cast<double>(frames) / fps;
    };
    const double at60 = secondsToPaint(60);
    EXPECT_NEAR(at60, (FramesToPaint() + 1) / 60.0, 1e-9) << "the frame at the car and the painting frames";
    // Completion falls on a whole frame, so rates may differ slightly. Two frames at 60 a second
    // equal one frame at 30.
    for (const int fps : {30, 120}) EXPECT_NEAR(secondsToPaint(fps), at60, 2.0 / 60) << fps << " fps";
}

TEST_F(PaintTest, AnOverlayLandingOnExactly09NeitherShowsAFullBarNorCompletes) {
    Ready(2);
    AimAtOverlay(2);
    SetAlpha(Overlay(2), 0.899f);
    HoldFrames(1);
    // An assertion, since the rest means nothing unless the sum is exactly the threshold. The bar
    // would be full by its share here, yet must stay below 0.97 until the car counts as painted.
    ASSERT_EQ(Alpha(Overlay(2)), 0.9f);
    EXPECT_LT(Fill("Canvas/PaintBar/Fill"), 0.97f);
    EXPECT_TRUE(Shown("Gun"));
    HoldFrames(1);
    EXPECT_FALSE(Shown("Gun"));
    EXPECT_TRUE(Shown("NextButton"));
}

TEST_F(PaintTest, TheCompletionSoundWaitsForNoBurstAlreadyShowing) {
    for (const bool burstShowing : {false, true}) {
        Ready(5);
        AimAtOverlay(5);
        SetAlpha(Overlay(5), 0.95f);
        // Started before the frame that completes the car, so completion finds the burst playing.
        // The gun must go in both rounds; only the sound is skipped.
        if (burstShowing) Find("Burst")->GetComponent<engine::ParticleSystem>()->Play();
        ClearTrace();
        HoldFrames(1);
        EXPECT_FALSE(Shown("Gun")) << burstShowing;
        EXPECT_EQ(Plays("Scene Completion"), burstShowing ? 0 : 1) << burstShowing;
    }
}

TEST_F(PaintTest, OverTheBodyOffThePaintTheGunSpraysButPaintsNothingAndOffTheCarItStops) {
    Ready(1);
    ClearTrace();
    AimAt(AboveThePaint());
    HoldFrames(20);
    EXPECT_TRUE(Emitting(Spray(1)));
    EXPECT_TRUE(Playing("Spray"));
    EXPECT_GT(Rotation("Gun/Nozzle"), 5.0f) << "the nozzle dips";
    EXPECT_EQ(Alpha(Overlay(1)), 0.0f);
    EXPECT_EQ(Fill("Canvas/PaintBar/Fill"), 0.0f);

    EXPECT_TRUE(Shown("Car/Glow")) << "spraying on the car";
    Move(AimPoint("Gun", "Gun/NozzleTip", {0.0f, 4.0f}));
    // Repeated because the first frame at a new point still works where the nozzle was; the second
    // is the one that finds it off the car.
    Move(AimPoint("Gun", "Gun/NozzleTip", {0.0f, 4.0f}));
    EXPECT_FALSE(Emitting(Spray(1)));
    EXPECT_FALSE(Playing("Spray"));
    EXPECT_FALSE(Shown("Car/Glow")) << "no paint, no glow";
    const float dipped = Rotation("Gun/Nozzle");
    HoldFrames(30);
    EXPECT_GE(Rotation("Gun/Nozzle"), dipped) << "not turned back while held (the dips already started go on)";

    Move(AimPoint("Gun", "Gun/NozzleTip", BoxCenter(Overlay(1))));
    HoldFrames(1);
    EXPECT_TRUE(Emitting(Spray(1)));
    // Counted since the clearing at the top: one start over the body, one on the return to the
    // car.
    EXPECT_EQ(Plays("Spray"), 2) << "the sound starts again with the spray";
}

TEST_F(PaintTest, ALetGoPutsTheGunBackAndTheOverlayKeepsItsPaint) {
    Ready(3);
    AimAtOverlay(3);
    HoldFrames(100);
    const float painted = Alpha(Overlay(3));
    EXPECT_NEAR(painted, 100 * Spray().step, 1e-3f);
    EXPECT_FALSE(Find("Gun")->GetComponent<engine::Animator>()->enabled());
    EXPECT_TRUE(Shown("Car/Glow"));
    Up();
    ExpectAt(Position("Gun"), Gun().comesIn.to.xy(), "back at once");
    EXPECT_FALSE(Emitting(Spray(3)));
    EXPECT_FALSE(Playing("Spray"));
    EXPECT_TRUE(Find("Gun")->GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(Shown("Car/Glow"));
    Seconds(static_cast<double>(Spray().tiltBackSeconds));
    EXPECT_NEAR(Rotation("Gun/Nozzle"), 0.0f, 0.5f);
    // Compared exactly: neither the release nor the tilt back may add or remove paint.
    EXPECT_EQ(Alpha(Overlay(3)), painted);
}

TEST_F(PaintTest, ATouchBesideTheGunPicksNothingUp) {
    Ready(0);
    Down({-6.0f, 3.0f});
    Move({-5.0f, -2.0f});
    HoldFrames(10);
    Up();
    ExpectAt(Position("Gun"), Gun().comesIn.to.xy(), "untouched");
    EXPECT_FALSE(Playing("Spray"));
}

TEST_F(PaintTest, WhileInputIsBlockedALetGoIsNotSeenAndTheGunStaysHeld) {
    Ready(0);
    Grab("Gun");
    Move({-2.0f, 3.0f});
    // Blocked before the finger lifts, so the gun misses the release and still counts as held.
    // That is why the later touch, far from the gun, moves it, while the same touch on a resting
    // gun would pick nothing up.
    SettingsPanel::inputBlocked = true;
    Up();
    Frames(5);
    ExpectAt(HeldAt("Gun/NozzleTip"), {-2.0f, 3.0f}, "not put back");
    SettingsPanel::inputBlocked = false;
    Down({-6.0f, 3.5f});  // anywhere: the held gun jumps to the finger
    ExpectAt(HeldAt("Gun/NozzleTip"), {-6.0f, 3.5f}, "follows the new touch by its nozzle");
    Up();
    ExpectAt(Position("Gun"), Gun().comesIn.to.xy(), "put back on the next seen release");
}

TEST_F(PaintTest, NextWaitsForTheInputBlockThenHandsOffWithTheColourKept) {
    Ready(2);
    AimAtOverlay(2);
    // Starts beyond the 0.9 threshold, so one held frame completes the car without painting it
    // all.
    SetAlpha(Overlay(2), 0.95f);
    HoldFrames(1);
    Up();
    ASSERT_TRUE(Shown("NextButton"));
    ClearTrace();
    SettingsPanel::inputBlocked = true;
    // Calls the button's handler directly while blocked; the scene must stay at 5 with no sound.
    // The later Click goes through the button, and scene 1 then loads with the decoration stage as
    // its target.
    Manager()->NextBtnPressed();
    Frames(1);
    EXPECT_EQ(engine->activeSceneIndex(), 5);
    EXPECT_TRUE(SoundsPlayed().empty());
    SettingsPanel::inputBlocked = false;
    Click("NextButton");
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_EQ(LoadingScene::targetScene, scenes::IndexOf(scenes::Stage::Decoration));
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"GamePlay/LevelCompleted/Paint Scene Completed"}));
    EXPECT_EQ(PaintManager::chosenColorIndex, 2) << "the decoration stage reads it";
}

}  // namespace
