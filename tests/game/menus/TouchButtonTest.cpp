// The button and text helpers: a collider made a button that calls by name
// with or without an argument, its press animation, and a text that slides
// in, stays and slides away.
#include "app/GameComponents.h"
#include "game/menus/TextController.h"
#include "game/menus/TouchButton.h"
#include "platform/drawing/Canvas.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/Text.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Input.h"
#include "platform/objects/Engine.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace {

// Runs two small components in a bare engine, without loading a game scene. A touch is simulated
// by setting the pointer and running a frame; the button then calls a method by name on its
// target, where a probe and an echo record what reached them. The sliding text is followed by
// stepping time and reading its position. Objects are built by hand for each case and destroyed
// before the next, so that one case's leftovers cannot answer for another.
class HelperTest : public ::testing::Test {
protected:
    // The fixed screen size gives the conversion from world to screen positions the same basis in
    // each test.
    void SetUp() override {
        game::RegisterGameComponents();
        engine::Screen::SetSize(1920, 1080);
        input = engine.FindSystem<engine::InputSystem>();
    }

    // Puts a box 1.5 units square at (2, -1), so touches from 1.25 to 2.75 across and from -1.75
    // to -0.25 up land on it. Each call also points probe and echo at the new target, so earlier
    // counts are no longer read.
    TouchButton* Button(const char* method, int parameter) {
        GameObject* target = engine.CreateObject("Target");
        probe = target->AddComponent<test::Probe>();
        echo = target->AddComponent<test::Echo>();
        GameObject* o = engine.CreateObject("Handle");
        o->transform().SetPosition({2, -1, 0});
        o->AddComponent<engine::BoxCollider2D>()->size = {1.5f, 1.5f};
        auto* button = o->AddComponent<TouchButton>();
        button->targetObject = target;
        button->methodName = method;
        button->parameterInt = parameter;
        return button;
    }

    // Takes a world position and turns it into the screen position the input system works with.
    // The frame is needed for the press to be noticed.
    void TouchDown(engine::Vec2 world) {
        input->SetPointer(true, engine::Camera::WorldToScreen(world));
        engine.RunFrame();
    }
    // Keeps the pointer where it was, so only the pressed state changes.
    void Release() {
        input->SetPointer(false, input->pointerPosition());
        engine.RunFrame();
    }

    // The pointers below refer to things living inside this engine; probe and echo stay null until
    // Button() has run.
    engine::Engine engine{test::TestConfig()};
    engine::InputSystem* input = nullptr;
    test::Probe* probe = nullptr;
    test::Echo* echo = nullptr;
};

TEST_F(HelperTest, ATouchDownCallsTheMethodOnEveryComponentWithOrWithoutItsArgument) {
    struct Case {
        const char* method;
        int parameter;
        int probeCalls, echoPings, lastInt;
    };
    // Echo's count tells which components were reached: TakeInt leaves it at 0. In the second row
    // the last value is 0 with or without a call, so the call count is what proves that 0 was
    // passed on.
    const Case cases[] = {
        {"Ping", -1, 1, 1, 0},    // -1: no argument, every component that has the method
        {"TakeInt", 0, 1, 0, 0},  // 0 is passed
        {"TakeInt", 7, 1, 0, 7},
    };
    for (const Case& c : cases) {
        TouchButton* button = Button(c.method, c.parameter);
        // Half a unit off the centre on both axes, still inside the box, which reaches 0.75 each
        // way.
        TouchDown({2.5f, -0.5f});
        EXPECT_EQ(probe->calls, c.probeCalls) << c.method << " " << c.parameter << " on touch-down, before the release";
        EXPECT_EQ(echo->pings, c.echoPings) << c.method;
        EXPECT_EQ(probe->lastInt, c.lastInt) << c.method;
        Release();
        EXPECT_EQ(probe->calls, c.probeCalls) << "the release calls nothing";
        // The next case puts its button at the same spot, so this one has to be gone first; the
        // frame lets the removal take effect.
        GameObject::Destroy(button->gameObject());
        GameObject::Destroy(probe->gameObject());
        engine.RunFrame();
    }
}

TEST_F(HelperTest, AMissingReceiverIsReportedAndATouchBesideCallsNothing) {
    test::LogCapture log;
    Button("Pong", -1);
    // Well outside the box. A call to Pong would have logged an error, so an empty log shows that
    // none was tried.
    TouchDown({5, 3});
    Release();
    EXPECT_TRUE(log.errors.empty());
    TouchDown({2, -1});
    Release();
    EXPECT_TRUE(log.HasError("Pong has no receiver on Target"));
    EXPECT_EQ(probe->calls, 0);
    // An argument where the method takes none is refused the same way: nothing called.
    GameObject::Destroy(GameObject::Find("Handle"));
    // The old pair has the same names and place as the new one, so left behind it would take the
    // next touch too.
    GameObject::Destroy(GameObject::Find("Target"));
    engine.RunFrame();
    Button("Ping", 3);
    TouchDown({2, -1});
    Release();
    // Both counts belong to the new target. Echo has the method as well, and it must not be called
    // either.
    EXPECT_EQ(probe->calls, 0);
    EXPECT_EQ(echo->pings, 0);
    EXPECT_TRUE(log.HasError("Probe.Ping takes no argument"));
}

TEST_F(HelperTest, ScaleAnimGrowsTheButtonForAFifthOfASecond) {
    TouchButton* button = Button("Ping", -1);
    engine::Engine::CallMethod(*button, "ScaleAnim");
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(button->transform().localScale().y, 1.1f);
    // Eleven frames stay just under the 0.2 s of the animation; two more make about 0.217 s, just
    // past it.
    engine.RunFrames(11);  // 0.183 s
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.1f);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(button->transform().localScale().z, 1.0f);
}

TEST_F(HelperTest, TheTextSlidesInStaysItsTimeAndSlidesAway) {
    for (const char* shown : {"Let's fix the car!", ""}) {
        GameObject* canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* o = engine.CreateObject("Hint", canvas);
        o->transform().SetLocalPosition({120, 700, 0});
        auto* text = o->AddComponent<engine::Text>();
        text->text = "editor text";
        auto* controller = o->AddComponent<TextController>();
        controller->myString = shown;
        // The test's own place and times, as a scene gives them.
        controller->shownY = -10.0f;
        // Far from both the starting height and the resting height, so the three positions cannot
        // be confused.
        controller->goneY = 500.0f;
        controller->slideSeconds = 0.5f;
        controller->staysSeconds = 2.0f;
        const double slide = controller->slideSeconds, stays = controller->staysSeconds;

        engine.RunFrame();  // its first frame: the move starts
        EXPECT_EQ(text->text, shown);
        engine.RunSeconds(slide);
        EXPECT_FLOAT_EQ(o->transform().localPosition().y, controller->shownY) << shown;
        EXPECT_FLOAT_EQ(o->transform().localPosition().x, 120.0f);
        // From the start of the move, the checks fall at 0.5 s, 2.4 s, 2.6 s and 3.05 s. The slide
        // in ends at 0.5 s, the stay at 2.5 s and the slide away at 3.0 s.
        engine.RunSeconds(stays - 0.1);
        EXPECT_FLOAT_EQ(o->transform().localPosition().y, controller->shownY) << "still there just before its time is up";
        engine.RunSeconds(0.2);
        EXPECT_GT(o->transform().localPosition().y, controller->shownY) << "leaving once its time is up";
        EXPECT_LT(o->transform().localPosition().y, controller->goneY);
        engine.RunSeconds(slide - 0.05);  // both slides and the stay after the start
        EXPECT_FLOAT_EQ(o->transform().localPosition().y, controller->goneY) << shown;
        // Both slides move the height alone; the sideways place from the scene is kept.
        EXPECT_FLOAT_EQ(o->transform().localPosition().x, 120.0f);
        // Takes the hint with it as its child, so the next pass starts with a new canvas and text.
        GameObject::Destroy(canvas);
        engine.RunFrame();
    }
}

}  // namespace
