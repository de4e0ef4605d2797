// Touches at a scene change: a touch that is down when the scene starts to
// leave is released there (what it held hears its release, a button it
// pressed does not click), no touch reaches the leaving scene, and every
// scene that comes in starts with no finger down, whatever the finger does.
#include "platform/drawing/Canvas.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Button.h"
#include "platform/input/Input.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using engine::Camera;
using engine::GameObject;
using engine::Input;
using engine::Vec2;
using test::Journal;

namespace {

class SceneChangeTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        engine::Screen::SetSize(1920, 1080);
        input = engine.FindSystem<engine::InputSystem>();
        ASSERT_NE(input, nullptr);
        MakeScene();
    }

    // The scene's things: a box at the world's origin and a button at (600, 300) on the canvas.
    void MakeScene() {
        GameObject* box = engine.CreateObject("Box");
        box->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        box->AddComponent<engine::SpriteRenderer>();
        box->AddComponent<test::Toucher>();
        GameObject* canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* target = engine.CreateObject("Target");
        probe = target->AddComponent<test::Probe>();
        GameObject* play = engine.CreateObject("Play", canvas);
        play->transform().SetLocalPosition({600, 300, 0});
        play->AddComponent<engine::Image>()->size = {200, 100};
        play->AddComponent<engine::Button>()->AddListener(target, "Probe", "Ping");
        engine.RunFrame();
        Journal().clear();
    }

    // A scene load at the end of the next frame, and a fresh box and button in it.
    void ChangeScene() {
        ASSERT_TRUE(engine.LoadSceneText(R"({"name": "Next", "objects": []})", "next.json"));
        MakeScene();
    }

    void Down(Vec2 screen) { input->SetPointer(true, screen); engine.RunFrame(); }
    void Move(Vec2 screen) { input->SetPointer(true, screen); engine.RunFrame(); }
    void Up() { input->SetPointer(false, input->pointerPosition()); engine.RunFrame(); }
    static Vec2 OnBox() { return Camera::WorldToScreen({0, 0}); }
    static Vec2 OnButton() { return Camera::CanvasToScreen({600, 300}); }

    engine::Engine engine{test::TestConfig()};
    engine::InputSystem* input = nullptr;
    test::Probe* probe = nullptr;
};

TEST_F(SceneChangeTouchTest, ATouchDownAsTheSceneLeavesIsReleasedThereAndNoTouchReachesItAfter) {
    Down(OnBox());
    Move(Camera::WorldToScreen({2, 1}));
    ASSERT_EQ(Journal(), (std::vector<std::string>{"Box.Down"}));

    input->ReleaseUntilSceneChange();
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp()) << "the scene sees the touch end";
    EXPECT_TRUE(Input::touchCancelled()) << "ended by the game, not by the finger";
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Box.Down", "Box.Up"})) << "the box hears its release";

    // Whatever the finger does while the scene leaves, the scene sees nothing.
    Move(OnBox());
    Up();
    Down(OnBox());
    Down(OnButton());
    Up();
    input->SetPointer(true, OnBox());
    input->SetPointer(false, OnBox());  // a tap quicker than a frame
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_FALSE(Input::GetMouseButton());
    EXPECT_FALSE(Input::GetMouseButtonUp());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Box.Down", "Box.Up"}));
    EXPECT_EQ(probe->calls, 0);
}

TEST_F(SceneChangeTouchTest, AButtonHeldAsTheSceneLeavesDoesNotClick) {
    Down(OnButton());
    input->ReleaseUntilSceneChange();
    engine.RunFrame();
    EXPECT_TRUE(Input::touchCancelled());
    Up();
    EXPECT_EQ(probe->calls, 0);
}

TEST_F(SceneChangeTouchTest, AFingerLiftedByItselfIsAnOrdinaryRelease) {
    Down(OnButton());
    Up();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::touchCancelled());
    EXPECT_EQ(probe->calls, 1);
}

// Stands between the finger and the game as assisted play does: passes the
// finger on, and goes on holding a finger of its own for a while after it lifts.
class LingeringFinger final : public engine::PointerFilter {
public:
    void Filter(bool& held, Vec2&) override {
        toldHeld.push_back(held);
        if (held) lingering = 30;
        held = held || lingering-- > 0;
    }
    int lingering = 0;
    std::vector<bool> toldHeld;  // what it was told of the finger, each input step
};

TEST_F(SceneChangeTouchTest, AFingerBetweenTheTouchAndTheGameIsLetGoAndHiddenAsTheFingerIs) {
    LingeringFinger assist;
    input->SetPointerFilter(&assist);
    // The touch, down on the box, is held into the next scene: neither the
    // filter nor the game hears of it there, and the next touch is the scene's.
    const auto heldIntoTheNextScene = [&](const char* how) {
        Down(OnBox());
        ChangeScene();
        assist.toldHeld.clear();
        for (int frame = 0; frame < 40; ++frame) Move(OnBox());
        EXPECT_FALSE(Input::GetMouseButton()) << how;
        EXPECT_EQ(assist.toldHeld, std::vector<bool>(40, false)) << how << ": the filter heard of the last scene's touch";
        Up();
        Down(OnButton());
        Up();
        ASSERT_TRUE(Input::GetMouseButton()) << how << ": the filter's finger lingers";
        engine.RunFrames(31);
        EXPECT_EQ(Journal(), (std::vector<std::string>{"Target.Ping"})) << how << ": the next touch is the scene's";
    };

    Down(OnBox());
    Up();  // the touch lifts; the filter's own finger stays down
    ASSERT_TRUE(Input::GetMouseButton());
    input->ReleaseUntilSceneChange();
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp() && Input::touchCancelled()) << "its finger is let go as the scene leaves";
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Box.Down", "Box.Up"}));
    heldIntoTheNextScene("put down while the scene leaves");
    heldIntoTheNextScene("held through a change without a fade");

    // The filter's own finger, down as the scene changes without a fade.
    Down(OnButton());
    Up();
    ChangeScene();
    engine.RunFrame();
    EXPECT_FALSE(Input::GetMouseButton()) << "the filter's finger from the last scene";
    engine.RunFrames(31);
    EXPECT_TRUE(Journal().empty());
    input->SetPointerFilter(nullptr);
}

// What the finger does from the scene's leaving to its change, and after it.
struct Crossing {
    const char* name;
    bool leaveFirst;     // the scene leaves (a fade-out) before the change
    bool downAtLeaving;  // the finger is down as the scene starts to leave
};

class SceneChangeCrossingTest : public SceneChangeTouchTest, public ::testing::WithParamInterface<Crossing> {};

TEST_P(SceneChangeCrossingTest, TheNextSceneStartsWithNoFingerDownUntilItIsLifted) {
    const Crossing& c = GetParam();
    if (c.downAtLeaving) Down(OnBox());
    if (c.leaveFirst) {
        input->ReleaseUntilSceneChange();
        engine.RunFrame();
    }
    if (!c.downAtLeaving) Down(OnBox());  // a finger that goes down while the scene leaves
    Journal().clear();
    ChangeScene();
    ASSERT_TRUE(input->pointerHeld()) << "the finger is still down";

    // The finger is still down in the new scene, on its box and its button.
    for (int frame = 0; frame < 5; ++frame) Move(frame % 2 == 0 ? OnBox() : OnButton());
    EXPECT_FALSE(Input::GetMouseButton()) << c.name << ": the new scene never saw it go down";
    Up();
    EXPECT_FALSE(Input::GetMouseButtonUp()) << c.name << ": nor does it see it come up";
    EXPECT_TRUE(Journal().empty()) << c.name;
    EXPECT_EQ(probe->calls, 0) << c.name;

    // Once lifted, the next touch is the scene's as any other.
    Down(OnBox());
    Up();
    Down(OnButton());
    Up();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Box.Down", "Box.Up", "Target.Ping"})) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Touches, SceneChangeCrossingTest,
    ::testing::Values(Crossing{"held through a fade-out into the next scene", true, true},
                      Crossing{"put down while the scene fades out", true, false},
                      Crossing{"held through a change without a fade", false, true}),
    [](const ::testing::TestParamInfo<Crossing>& info) {
        std::string name;
        for (const char* p = info.param.name; *p != '\0'; ++p) {
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        }
        return name;
    });

}  // namespace
