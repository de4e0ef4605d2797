// Two fingers on the wash bay, as a phone reports them: the first finger
// down keeps the tool; a second one landing, moving and lifting beside it
// neither moves the tool nor drops it, and once the first lifts, the second
// moves nothing.
#include "game/stages/ToolStageTest.h"
#include "game/stages/wash/WashingManager.h"
#include "platform/drawing/Screen.h"
#include "platform/sdl/EventReader.h"

using test::ToolStageTest;

namespace {

class TwoFingersTest : public ToolStageTest {
protected:
    void SetUp() override {
        ToolStageTest::SetUp();
        space.letterbox = engine::Letterbox(1920, 1080);
        space.outputSize = {1920.0f, 1080.0f};
    }
    // A finger's touch at a world point; one frame runs.
    void Finger(engine::EventReader::FingerPhase phase, int finger, engine::Vec2 world) {
        const engine::Vec2 screen = engine::Camera::WorldToScreen(world);
        reader.Finger(phase, 1, finger, {screen.x / 1920.0f, screen.y / 1080.0f}, *input, space);
        Frames(1);
    }
    engine::EventReader reader;
    engine::EventSpace space;
};

TEST_F(TwoFingersTest, TheSecondFingerNeitherMovesNorDropsTheTool) {
    using Phase = engine::EventReader::FingerPhase;
    Launch(4);
    Seconds(2.1);
    const engine::Vec2 grip = BoxCenter("Gun");
    Finger(Phase::Down, 1, grip);
    const engine::Vec2 over = AimPoint("Gun", "Gun/Lance/Nozzle", BoxCenter("Jack/Car/Patches/Patch0"));
    Finger(Phase::Motion, 1, over);
    HoldFrames(2);
    const engine::Vec2 held = Position("Gun");

    // A second finger lands far off, wanders and lifts: the gun stays with the first.
    Finger(Phase::Down, 2, {-7.0f, -4.0f});
    for (int i = 0; i < 10; ++i) Finger(Phase::Motion, 2, {-7.0f + 0.5f * static_cast<float>(i), -4.0f});
    EXPECT_NEAR(Position("Gun").x, held.x, 1e-3f);
    EXPECT_NEAR(Position("Gun").y, held.y, 1e-3f);
    Finger(Phase::Up, 2, {-2.0f, -4.0f});
    EXPECT_TRUE(input->pointerHeld()) << "the first finger still holds";
    const auto* manager = Find("Manager")->GetComponent<WashingManager>();
    for (int frames = 0; manager->ToolOf(Find("Gun"))->patchesDone < 1 && frames < 200; ++frames) HoldFrames(1);
    EXPECT_EQ(manager->ToolOf(Find("Gun"))->patchesDone, 1) << "the gun went on foaming under the first finger";

    // The first finger lifts while a second is down: the gun is let go, and the second finger moves nothing.
    Finger(Phase::Down, 2, {-6.0f, 3.0f});
    Finger(Phase::Up, 1, over);
    EXPECT_FALSE(input->pointerHeld());
    Seconds(1.5);
    const engine::Vec2 home = Position("Gun");
    for (int i = 0; i < 10; ++i) Finger(Phase::Motion, 2, {-6.0f + 0.4f * static_cast<float>(i), 3.0f});
    EXPECT_NEAR(Position("Gun").x, home.x, 1e-3f);
    EXPECT_NEAR(Position("Gun").y, home.y, 1e-3f);
    EXPECT_FALSE(input->pointerHeld());
}

}  // namespace
