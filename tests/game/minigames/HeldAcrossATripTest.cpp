// A finger held while a stage fades out into a mini-game, or while the
// mini-game fades back to the stage: what it held goes home as the fade
// begins (a tool to its rest spot, a sticker to its tray), whatever the
// finger does afterwards, and the stage wakes with no finger down, ready for
// its next touch and playable to its end.
#include "game/flow/ScreenFader.h"
#include "game/stages/ToolStageTest.h"
#include "game/stages/wash/WashingManager.h"
#include "platform/drawing/Screen.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"

#include <string>

using engine::Vec2;

namespace {

constexpr const char* kFruit = "9. Fruit Cutting Scene";
constexpr const char* kPuzzle = "10. Puzzle Scene";

// Where the held finger goes once the fade has begun, before it lifts in the mini-game.
enum class Finger { StaysPut, SlidesToTheEdge };

struct Trip {
    const char* name;
    int stage;             // the stage's scene index
    const char* stageName;
    const char* held;      // what the finger holds as the fade begins
    const char* option;    // the menu's option for the mini-game
    const char* miniGame;
    Finger finger;
};

class HeldAcrossATripTest : public test::ToolStageTest {
protected:
    bool Fading() const { return ScreenFader::instance != nullptr && ScreenFader::instance->FadingDirection == 1; }
    bool In(const std::string& scene) const { return engine->activeSceneName() == scene; }
    // On the screen, still for a frame, its collider on: where a finger can take it.
    bool AtRest(const std::string& name) {
        const Vec2 before = Position(name);
        Frames(1);
        const Vec2 now = Position(name);
        const Vec2 px = engine::Camera::WorldToScreen(now);
        const bool onScreen = px.x >= 0.0f && px.y >= 0.0f && px.x < static_cast<float>(engine::Screen::width()) &&
                              px.y < static_cast<float>(engine::Screen::height());
        return onScreen && ColliderOn(name) && now.x == before.x && now.y == before.y;
    }
    // The screen's bottom-left corner, as far as a finger goes.
    static Vec2 ScreenCorner() { return engine::Camera::ScreenToWorld({0.0f, static_cast<float>(engine::Screen::height() - 1)}); }
    // The finger slides from where it is to `to`, a step a frame.
    void SlideTo(Vec2 to, int frames) {
        const Vec2 from = engine::Camera::ScreenToWorld(input->pointerPosition());
        for (int step = 1; step <= frames; ++step) Move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(frames)));
    }
    // A sticker's slide onto its place, once it can be taken.
    void Place(const std::string& sticker) {
        ASSERT_TRUE(Until([&] { return AtRest(sticker + "Sticker"); })) << sticker;
        Down(Position(sticker + "Sticker"));
        SlideTo(Position(sticker + "Place"), 20);
        Up();
    }
    WashingManager* Washing() const { return Find("Manager")->GetComponent<WashingManager>(); }
    // The gun taken and aimed at the first patch until its first layer of foam is on.
    void FoamOnce() {
        const int before = Washing()->ToolOf(Find("Gun"))->patchesDone;
        Grab("Gun");
        Move(AimPoint("Gun", "Gun/Lance/Nozzle", BoxCenter("Jack/Car/Patches/Patch0")));
        EXPECT_TRUE(Until([&] {
            HoldFrames(1);
            return Washing()->ToolOf(Find("Gun"))->patchesDone > before;
        })) << "the gun foams";
        Up();
    }
};

class HeldIntoAMiniGameTest : public HeldAcrossATripTest, public ::testing::WithParamInterface<Trip> {};

TEST_P(HeldIntoAMiniGameTest, WhatIsHeldAsTheStageFadesOutGoesHomeAndTheStagePlaysOn) {
    const Trip& t = GetParam();
    Launch(t.stage);
    ASSERT_TRUE(Until([&] { return AtRest(t.held); })) << t.held << " never came within reach";
    const Vec2 home = Position(t.held);
    Click("MiniGameButton");
    ASSERT_TRUE(Until([&] { return Active(t.option); }));
    Seconds(0.5);
    Click(t.option);
    // Taken while the menu closes, and held as the screen starts to fade.
    Grab(t.held);
    SlideTo({0.5f, -0.5f}, 10);
    ASSERT_TRUE(Until([&] { return Fading(); }));
    if (t.finger == Finger::SlidesToTheEdge) SlideTo(ScreenCorner(), 15);
    ASSERT_TRUE(Until([&] { return In(t.miniGame); }));
    Frames(5);
    Up();  // let go in the mini-game
    Seconds(2.0);
    Click("BackButton");
    ASSERT_TRUE(Until([&] { return In(t.stageName); }));
    EXPECT_FALSE(engine::Input::GetMouseButton());

    ASSERT_TRUE(Until([&] { return AtRest(t.held); }, 5.0)) << t.name << ": " << t.held << " is out of reach";
    EXPECT_NEAR(Position(t.held).x, home.x, 1e-3f) << t.name << ": not at home";
    EXPECT_NEAR(Position(t.held).y, home.y, 1e-3f) << t.name << ": not at home";
    if (t.stage == 6) {
        EXPECT_FALSE(ColliderOn("StarPlace")) << t.name << ": its place still glows, waiting for it";
        for (const char* s : {"Star", "Flame", "Bolt", "Cat", "Ladybird", "Puppy", "Number"}) Place(s);
        EXPECT_TRUE(Until([&] { return Active("NextButton"); }, 10.0)) << t.name << ": the stage cannot be finished";
    } else {
        FoamOnce();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Trips, HeldIntoAMiniGameTest,
    ::testing::Values(
        Trip{"StickerHeldIntoTheJigsaw", 6, "Decoration Scene", "StarSticker", "PuzzleOption", kPuzzle,
             Finger::StaysPut},
        Trip{"StickerSlidToTheEdgeIntoTheJigsaw", 6, "Decoration Scene", "StarSticker", "PuzzleOption",
             kPuzzle, Finger::SlidesToTheEdge},
        Trip{"GunHeldIntoTheFruitGame", 4, "Wash Scene", "Gun", "FruitOption", kFruit, Finger::StaysPut},
        Trip{"GunSlidToTheEdgeIntoTheFruitGame", 4, "Wash Scene", "Gun", "FruitOption", kFruit,
             Finger::SlidesToTheEdge}),
    [](const ::testing::TestParamInfo<Trip>& info) { return std::string(info.param.name); });

TEST_F(HeldAcrossATripTest, ADragDuringTheFadeBackFromTheFruitGameLeavesTheWashBayReadyForItsTool) {
    Launch(4);
    ASSERT_TRUE(Until([&] { return AtRest("Gun"); }));
    const Vec2 gun = Position("Gun");
    Click("MiniGameButton");
    ASSERT_TRUE(Until([&] { return Active("FruitOption"); }));
    Seconds(0.5);
    Click("FruitOption");
    ASSERT_TRUE(Until([&] { return In(kFruit); }));
    Seconds(2.0);
    Click("BackButton");
    ASSERT_TRUE(Until([&] { return Fading(); }));
    // A swipe across the darkening fruit game, on over where the gun rests.
    Down({0.0f, -4.0f});
    SlideTo(gun, 10);
    ASSERT_TRUE(Until([&] { return In("Wash Scene"); }));
    bool seenDown = false;
    for (int frame = 0; frame < 10; ++frame) {
        Move(gun);
        seenDown = seenDown || engine::Input::GetMouseButton();
    }
    EXPECT_FALSE(seenDown) << "the wash bay woke with a finger down";
    Up();
    EXPECT_FALSE(engine::Input::GetMouseButtonUp()) << "a release the wash bay never saw begin";
    EXPECT_TRUE(AtRest("Gun"));
    EXPECT_NEAR(Position("Gun").x, gun.x, 1e-3f);
    EXPECT_NEAR(Position("Gun").y, gun.y, 1e-3f);
    FoamOnce();
}

}  // namespace
