// The screen fader every stage opens under, and the main menu's splash.
#include "game/flow/FadingSplash.h"
#include "game/flow/GameFixture.h"
#include "game/flow/ScreenFader.h"
#include "platform/drawing/Image.h"
#include "platform/time/Time.h"

#include <cmath>

using test::GameTest;

namespace {

// Drives the real scenes through the GameTest fixture and reads the fader's alpha, `a`, after a
// known number of frames or seconds. Most tests take the current fader from OpenStage, move time
// on and compare `a` with what FadingSpeed predicts. The last test launches the menu instead and
// follows the splash image's colour until its object is gone.
class ScreenFaderTest : public GameTest {
protected:
    // A stage, as it opens: its fader is the current one.
    ScreenFader& OpenStage() {
        Launch(4);
        EXPECT_NE(ScreenFader::instance, nullptr);
        return *ScreenFader::instance;
    }
};

TEST_F(ScreenFaderTest, AStageOpensUnderTheFullCoverAndClearsItAtItsSpeed) {
    ScreenFader& fader = OpenStage();
    ASSERT_GT(fader.FadingSpeed, 0.0f);
    // Each frame takes FadingSpeed / 60 off the alpha, so a speed of 0.5 would need 120 frames.
    const int clearing = static_cast<int>(std::lround(60.0 / static_cast<double>(fader.FadingSpeed)));  // frames
    Frames(1);
    EXPECT_FLOAT_EQ(fader.a, 1.0f - fader.FadingSpeed / 60.0f) << "opaque but for one step on the first drawn frame";
    // With the first frame this makes clearing - 1, one step short of clear.
    Frames(clearing - 2);
    EXPECT_GT(fader.a, 0.0f);
    Frames(2);  // its time and one frame of rounding
    EXPECT_EQ(fader.a, 0.0f);
    Frames(120);
    EXPECT_EQ(fader.a, 0.0f) << "a clear cover stays clear";
}

TEST_F(ScreenFaderTest, TurnedToDarkenItGrowsAtItsSpeedAndStopsAtOpaque) {
    ScreenFader& fader = OpenStage();
    Seconds(2.0);
    ASSERT_EQ(fader.a, 0.0f);
    fader.TurnFade(1);
    const double speed = fader.FadingSpeed;
    // The alpha gains `speed` a second for `speed` seconds, hence the square: 0.5 would give 0.25,
    // not an opaque cover.
    Seconds(speed);  // the wait of a direct scene change
    EXPECT_NEAR(fader.a, speed * speed, 1e-4);
    Seconds(5.0);
    EXPECT_EQ(fader.a, 1.0f);
    fader.TurnFade(-1);
    Seconds(5.0);
    EXPECT_EQ(fader.a, 0.0f);
}

TEST_F(ScreenFaderTest, StandsStillWhileGameTimeIsPaused) {
    ScreenFader& fader = OpenStage();
    Frames(10);
    const float opening = fader.a;
    engine::Time::SetTimeScale(0.0f);
    Seconds(2.0);
    EXPECT_EQ(fader.a, opening);
    fader.TurnFade(1);
    Seconds(2.0);
    EXPECT_EQ(fader.a, opening);
    engine::Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_GT(fader.a, opening);
}

TEST_F(ScreenFaderTest, TheLastFaderCreatedIsTheCurrentOne) {
    Launch(4);
    // Kept only to compare addresses after the load, never dereferenced.
    ScreenFader* washing = ScreenFader::instance;
    ASSERT_TRUE(engine->LoadSceneNow(5));
    EXPECT_NE(ScreenFader::instance, nullptr);
    EXPECT_NE(ScreenFader::instance, washing);
    EXPECT_EQ(ScreenFader::instance->a, 1.0f) << "the new scene's cover starts opaque";
}

TEST_F(ScreenFaderTest, TheMenuSplashFadesToClearWhiteInItsTimeAndGoes) {
    Launch();
    ASSERT_NE(Object("Splash"), nullptr);
    const auto* picture = Object("Splash")->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    const double fade = Object("Splash")->GetComponent<FadingSplash>()->fadeSeconds;
    ASSERT_GT(fade, 0.2);
    Seconds(fade / 2);
    EXPECT_GT(picture->color.a, 0.0f);
    EXPECT_LT(picture->color.a, 1.0f);
    EXPECT_EQ(picture->color.r, 1.0f);
    // Stops 0.05 s before the end; the 0.1 s step below then crosses it.
    Seconds(fade / 2 - 0.05);
    EXPECT_NE(Object("Splash"), nullptr);
    Seconds(0.1);
    EXPECT_EQ(Object("Splash"), nullptr);
}

}  // namespace
