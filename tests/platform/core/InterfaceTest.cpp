// Touches: interface buttons first and blocking, collider touch steps with
// the release going to the object touched first, and the frame's draw list.
#include "platform/drawing/Canvas.h"
#include "platform/drawing/GUI.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/RenderSystem.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/drawing/Text.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Button.h"
#include "platform/input/Input.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using engine::Camera;
using engine::Engine;
using engine::GameObject;
using engine::Vec2;
using test::Journal;

namespace {

// Each test gets a new fixture with its own engine, a canvas to hold buttons and a target whose
// probe records their clicks. Tests move the pointer through Down, Move and Up, each of which runs
// one frame, then compare the journal of calls with the expected list.
class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is reached through a free function and outlives the fixture, so entries of
        // an earlier test have to go first.
        Journal().clear();
        // The pixel numbers in the tests rest on this size: its centre is (960, 540), and a world
        // unit measures 108 pixels.
        engine::Screen::SetSize(1920, 1080);
        input = engine.FindSystem<engine::InputSystem>();
        canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        target = engine.CreateObject("Target");
        probe = target->AddComponent<test::Probe>();
        // Lets the new objects take their first steps now, so that what they write is cleared
        // below and does not turn up in a test's journal.
        engine.RunFrame();
        Journal().clear();  // the probe's own lifecycle steps
    }

    engine::Button* MakeButton(const char* name, Vec2 at, Vec2 size) {
        GameObject* o = engine.CreateObject(name, canvas);
        o->transform().SetLocalPosition({at.x, at.y, 0});
        // The image gives the button its area on screen and is what stops a touch; the button
        // component adds the click.
        o->AddComponent<engine::Image>()->size = size;
        auto* button = o->AddComponent<engine::Button>();
        // A click calls TakeInt with 7 on the target's probe. It shows up in three places: the
        // probe's calls, its lastInt, and the journal line "Target.TakeInt:7".
        button->AddListener(target, "Probe", "TakeInt", 7);
        return button;
    }

    // A touchable box one unit wide and high. The order given to its sprite also decides which of
    // several overlapping boxes is in front for a touch.
    GameObject* MakeWorldBox(const char* name, engine::Vec3 at, int order = 0) {
        GameObject* o = engine.CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        o->AddComponent<engine::SpriteRenderer>()->sortingOrder = order;
        o->AddComponent<test::Toucher>();
        return o;
    }

    // The pointer at a world point or a canvas point, for one frame.
    void Down(Vec2 screen) { input->SetPointer(true, screen); engine.RunFrame(); }
    void Move(Vec2 screen) { input->SetPointerPosition(screen); engine.RunFrame(); }
    // Releases where the pointer last was, so a Move before it decides the place of the release.
    void Up() { input->SetPointer(false, input->pointerPosition()); engine.RunFrame(); }
    // World and canvas points both become screen pixels here, and both origins fall on the centre
    // of the screen. That is why a box at the world origin lies behind a button at canvas (0, 0).
    static Vec2 World(float x, float y) { return Camera::WorldToScreen({x, y}); }
    static Vec2 OnCanvas(float x, float y) { return Camera::CanvasToScreen({x, y}); }

    Engine engine{test::TestConfig()};
    engine::InputSystem* input = nullptr;
    GameObject* canvas = nullptr;
    GameObject* target = nullptr;
    test::Probe* probe = nullptr;
};

// The finger goes down on Near, crosses the gap at x = 2 and is lifted over Far at x = 4. Near
// still gets the release, and Far gets neither a drag nor a release.
TEST_F(InterfaceTest, ReleaseGoesToTheObjectTouchedFirst) {
    MakeWorldBox("Near", {0, 0, 0});
    GameObject* far = MakeWorldBox("Far", {4, 0, 0});
    Down(World(0, 0));
    Move(World(2, 0));
    Move(World(4, 0));
    Up();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Near.Down", "Near.Up"}));
    EXPECT_EQ(far->GetComponent<test::Toucher>()->drags, 0);
}

// All three boxes cover x = 0.1. The one with the highest order, 5, is made second, so neither the
// first made nor the last made could pass for the front one.
TEST_F(InterfaceTest, FrontMostColliderTakesTheTouch) {
    MakeWorldBox("Back", {0, 0, 0}, 1);
    MakeWorldBox("Front", {0.2f, 0, 0}, 5);
    MakeWorldBox("Later", {0.1f, 0, 0}, 2);
    Down(World(0.1f, 0));
    Up();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Front.Down", "Front.Up"}));
}

TEST_F(InterfaceTest, ButtonClicksOnReleaseOverItAndBlocksWhatIsBehind) {
    MakeButton("Play", {0, 0}, {200, 100});
    // A collider right behind the button (world origin = canvas centre).
    MakeWorldBox("Behind", {0, 0, 0});

    Down(OnCanvas(0, 0));
    EXPECT_EQ(probe->calls, 0);  // nothing before the release
    Up();
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(probe->lastInt, 7);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Target.TakeInt:7"})) << "the collider behind heard the touch";

    // Released away from the button: no click.
    Down(OnCanvas(0, 0));
    // The button reaches 100 to the side and 50 up and down from the centre, so (500, 300) is well
    // outside it.
    Move(OnCanvas(500, 300));
    Up();
    // Still the 1 of the first tap, as the count is not reset in between.
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(InterfaceTest, ButtonsThatCannotClickStillBlock) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the preparing lambdas capture nothing and get
        // the button as an argument.
        void (*prepare)(engine::Button&);
    };
    const Case cases[] = {
        {"not interactable", [](engine::Button& b) { b.interactable = false; }},
        {"behaviour disabled, image still blocks", [](engine::Button& b) { b.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        Journal().clear();
        engine::Button* button = MakeButton(c.what, {0, 0}, {200, 100});
        MakeWorldBox("Behind", {0, 0, 0});
        c.prepare(*button);
        Down(OnCanvas(0, 0));
        Up();
        // No case may click, so the count stays 0 over the whole loop and needs no reset.
        EXPECT_EQ(probe->calls, 0) << c.what;
        EXPECT_TRUE(Journal().empty()) << c.what;
        engine.Destroy(button->gameObject());
        engine.Destroy(engine.Find("Behind"));
        // Destroyed objects leave at the end of a frame. Without this one the old button and box
        // would still be there when the next case makes its own.
        engine.RunFrame();
    }
}

// Three taps on the same point: the first is stopped by the blocker, the second reaches the button
// through it, and the third passes the inactive button to the collider behind.
TEST_F(InterfaceTest, TouchBlockingImageAndInactiveButtons) {
    engine::Button* button = MakeButton("Play", {0, 0}, {200, 100});
    GameObject* blocker = engine.CreateObject("Blocker", canvas);  // drawn after: in front
    blocker->AddComponent<engine::Image>()->size = {1920, 1080};
    Down(OnCanvas(0, 0));
    Up();
    EXPECT_EQ(probe->calls, 0);

    // The image stays active and in front, but no longer takes touches, so the tap goes on to the
    // button below.
    blocker->GetComponent<engine::Image>()->raycastTarget = false;
    Down(OnCanvas(0, 0));
    Up();
    EXPECT_EQ(probe->calls, 1);

    button->gameObject()->SetActive(false);
    MakeWorldBox("Behind", {0, 0, 0});
    Down(OnCanvas(0, 0));
    Up();
    EXPECT_EQ(probe->calls, 1);
    // The journal covers all three taps, and the first left nothing in it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Target.TakeInt:7", "Behind.Down", "Behind.Up"}));
}

// The seven expected commands are two world sprites, the bar's image, its text, the backdrop, and
// the two rectangles of the immediate pass, in that order.
TEST_F(InterfaceTest, DrawListOrdersWorldThenCanvasThenImmediatePass) {
    class Fader : public engine::Component {
    public:
        void OnGUI() override {
            engine::GUI::depth = 5;
            engine::GUI::color = {0, 0, 0, 0.5f};
            engine::GUI::DrawTexture({0, 0, 1920, 1080}, {});
            engine::GUI::depth = -5;
            engine::GUI::DrawTexture({0, 0, 10, 10}, {});
        }
    };
    GameObject* top = engine.CreateObject("Top");
    top->AddComponent<engine::SpriteRenderer>()->sortingLayer.index = 3;
    GameObject* bottom = engine.CreateObject("Bottom");
    auto* bottomSprite = bottom->AddComponent<engine::SpriteRenderer>();
    bottomSprite->sortingLayer.index = 1;
    // Bottom is made after Top and has the higher order, yet must be drawn first: the layer is
    // compared before the order.
    bottomSprite->sortingOrder = 50;
    bottomSprite->size = {2, 1};
    bottom->transform().SetPosition({1, 0, 0});
    GameObject* bar = engine.CreateObject("Bar", canvas);
    auto* image = bar->AddComponent<engine::Image>();
    // With a sprite the image becomes a Picture command, which can carry the fill; the backdrop,
    // which has none, becomes a Rect.
    image->sprite = engine::Sprite::Load(TEST_CONTENT_DIR, "white");
    image->size = {400, 40};
    image->fillMethod = engine::FillMethod::Horizontal;
    image->fillAmount = 0.5f;
    bar->AddComponent<engine::Text>()->text = "Hi";
    GameObject* backdrop = engine.CreateObject("Backdrop", canvas);  // no picture: a plain rectangle
    auto* plain = backdrop->AddComponent<engine::Image>();
    plain->size = {1920, 1080};
    plain->color = {0, 0, 0, 0.25f};
    engine.CreateObject("Gui")->AddComponent<Fader>();
    auto* render = engine.FindSystem<engine::RenderSystem>();
    engine.RunFrame();
    EXPECT_EQ(render->frame().size(), 0u) << "a headless frame builds no draw list unless it is kept";
    render->KeepDrawList();
    engine.RunFrame();

    const engine::DrawList& frame = render->frame();
    using Kind = engine::DrawCommand::Kind;
    // Ends the test on a wrong count, because the lines below index up to frame[6].
    ASSERT_EQ(frame.size(), 7u);
    EXPECT_EQ(frame[0].kind, Kind::Picture);  // layer 1 before layer 3, whatever the order
    // The sprite is 2 units wide, so 216 pixels; standing at x = 1, its centre is at 960 + 108 =
    // 1068.
    EXPECT_FLOAT_EQ(frame[0].picture.size.x, 2 * 108.0f);
    EXPECT_FLOAT_EQ(frame[0].picture.center.x, 960 + 108.0f);
    EXPECT_EQ(frame[1].kind, Kind::Picture);
    EXPECT_EQ(frame[2].picture.fill, engine::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(frame[2].picture.fillAmount, 0.5f);
    // Image and text sit on the same object, and the text comes after the image so that it is
    // readable on top of it.
    EXPECT_EQ(frame[3].kind, Kind::Text);
    EXPECT_EQ(frame[4].kind, Kind::Rect);
    EXPECT_FLOAT_EQ(frame[4].rect.size.x, 1920.0f);
    EXPECT_FLOAT_EQ(frame[4].rect.color.a, 0.25f);
    EXPECT_EQ(frame[5].kind, Kind::Rect);  // depth 5 behind depth -5
    EXPECT_FLOAT_EQ(frame[5].rect.size.x, 1920.0f);
    EXPECT_FLOAT_EQ(frame[5].rect.color.a, 0.5f);
    EXPECT_FLOAT_EQ(frame[6].rect.size.x, 10.0f);
}

}  // namespace

namespace {

// Press and release arrive before any frame has run. The input must spread them over two frames,
// the press in the first and the release in the second; if the later state simply replaced the
// earlier one, the tap would be lost.
TEST_F(InterfaceTest, ATapQuickerThanAFrameStillClicks) {
    MakeButton("Play", {0, 0}, {200, 100});
    input->SetPointer(true, OnCanvas(0, 0));
    input->SetPointer(false, OnCanvas(0, 0));  // both between two frames
    engine.RunFrame();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown());
    EXPECT_EQ(probe->calls, 0);
    engine.RunFrame();
    EXPECT_TRUE(engine::Input::GetMouseButtonUp());
    EXPECT_EQ(probe->calls, 1);

    // The back key follows the same rule: pressed and released between frames, it is down for one
    // frame and up in the next.
    input->SetBackKey(true);
    input->SetBackKey(false);
    engine.RunFrame();
    EXPECT_TRUE(engine::Input::GetBackKeyDown());
    engine.RunFrame();
    EXPECT_FALSE(engine::Input::GetBackKey());
}

}  // namespace

namespace {

// A card shrunk to nothing (its own scale or a parent's zero) is not there
// for a finger: its button neither clicks nor blocks, and what lies behind
// takes the touch, exactly at the point the card shrank to.
TEST_F(InterfaceTest, WhatHasNoAreaOnScreenTakesNoTouch) {
    struct Case {
        const char* what;
        engine::Vec3 cardScale;
        engine::Vec3 buttonScale;
        bool takes;
    };
    // In every case the tap falls on the shared centre of card, button and box. Flattening y alone
    // leaves a width but no area, and must count as gone just like a scale of zero in both
    // directions.
    const Case cases[] = {
        {"full size", {1, 1, 1}, {1, 1, 1}, true},
        {"the card's scale zero", {0, 0, 1}, {1, 1, 1}, false},
        {"the card flattened in y", {1, 0, 1}, {1, 1, 1}, false},
        {"the button's own scale zero", {1, 1, 1}, {0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        Journal().clear();
        // The first case does click, so the count has to start from 0 again for each case.
        probe->calls = 0;
        GameObject* card = engine.CreateObject("Card", canvas);
        card->transform().SetLocalScale(c.cardScale);
        engine::Button* button = MakeButton("Replay", {0, 0}, {200, 100});
        button->transform().SetParent(&card->transform(), false);
        // Set after the button has moved under the card, so this scale is relative to the card and
        // the two multiply: a zero in either leaves no area.
        button->transform().SetLocalScale(c.buttonScale);
        MakeWorldBox("Behind", {0, 0, 0});
        Down(OnCanvas(0, 0));
        Up();
        EXPECT_EQ(probe->calls, c.takes ? 1 : 0) << c.what;
        const std::vector<std::string> behind = {"Behind.Down", "Behind.Up"};
        if (c.takes) EXPECT_EQ(Journal(), (std::vector<std::string>{"Target.TakeInt:7"})) << c.what;
        else EXPECT_EQ(Journal(), behind) << c.what;
        // The button is the card's child and goes with it, so it needs no call of its own.
        engine.Destroy(card);
        engine.Destroy(engine.Find("Behind"));
        engine.RunFrame();
    }
}

// Front and Back lie on the same spot, and Front has the higher order. When Front cannot take the
// touch, Back must get both the press and the release, which shows that Front does not block
// either.
TEST_F(InterfaceTest, CollidersWithNoAreaOrInactiveTakeNoTouch) {
    struct Case {
        const char* what;
        void (*prepare)(GameObject& parent, GameObject& box);
        bool takes;
    };
    const Case cases[] = {
        {"as it is", [](GameObject&, GameObject&) {}, true},
        {"its scale zero", [](GameObject&, GameObject& b) { b.transform().SetLocalScale({0, 0, 1}); }, false},
        {"its parent's scale zero", [](GameObject& p, GameObject&) { p.transform().SetLocalScale({0, 0, 1}); }, false},
        {"its size zero", [](GameObject&, GameObject& b) { b.GetComponent<engine::BoxCollider2D>()->size = {0, 0}; }, false},
        {"its object inactive", [](GameObject&, GameObject& b) { b.SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        Journal().clear();
        GameObject* parent = engine.CreateObject("Holder");
        GameObject* back = MakeWorldBox("Back", {0, 0, 0}, 1);
        GameObject* front = MakeWorldBox("Front", {0, 0, 0}, 5);
        // Front joins the holder while the holder still has its full scale; the case then changes
        // one of the two.
        front->transform().SetParent(&parent->transform(), true);
        c.prepare(*parent, *front);
        Down(World(0, 0));
        Up();
        const std::string taker = c.takes ? "Front" : "Back";
        EXPECT_EQ(Journal(), (std::vector<std::string>{taker + ".Down", taker + ".Up"})) << c.what;
        // Takes Front along as its child; Back stands alone and is destroyed separately.
        engine.Destroy(parent);
        engine.Destroy(back);
        engine.RunFrame();
    }
}

}  // namespace

// The world's drawers are sorted again only when they change: made,
// removed, hidden, or given another layer or order; the draw list follows
// every change.
TEST_F(InterfaceTest, TheWorldIsSortedAgainOnlyWhenItsDrawersChange) {
    auto* render = engine.FindSystem<engine::RenderSystem>();
    // Without this a headless frame keeps no draw list, and the drawn order would come out empty.
    render->KeepDrawList();
    std::vector<engine::SpriteRenderer*> sprites;
    for (int i = 0; i < 3; ++i) {
        GameObject* o = engine.CreateObject("Sprite" + std::to_string(i));
        o->transform().SetPosition({static_cast<float>(i), 0, 0});
        sprites.push_back(o->AddComponent<engine::SpriteRenderer>());
        // The orders are 10, 9 and 8, and lower is drawn first, so the list begins as "210", the
        // reverse of creation.
        sprites.back()->sortingOrder = 10 - i;  // made left to right, drawn right to left
    }
    // The drawn order, by each picture's place: 0 1 2 from left to right.
    const auto drawn = [&] {
        engine.RunFrame();
        std::string order;
        for (std::size_t i = 0; i < render->frame().size(); ++i) {
            // Turns the pixel centre back into a world x: 1068 gives (1068 - 960) / 108 = 1.
            // Rounding absorbs float error, and one digit per sprite is enough because the places
            // are 0 to 2.
            order += std::to_string(static_cast<int>(std::lround((render->frame()[i].picture.center.x - 960.0f) / 108.0f)));
        }
        return order;
    };
    // The count runs on from the engine's start and SetUp has already run a frame, so the steps
    // are measured from here.
    const std::size_t before = render->worldSorts();
    const struct {
        const char* change;
        // Needs std::function, as the changes capture the sprites by reference.
        std::function<void()> make;
        std::string order;
        std::size_t sorts;  // since the start
    } steps[] = {
        {"first frame", [] {}, "210", 1},
        {"nothing changed", [] {}, "210", 1},
        {"moved, same order", [&] { sprites[0]->transform().SetPosition({0, 1, 0}); }, "210", 1},
        {"another order", [&] { sprites[0]->sortingOrder = 9; }, "201", 2},
        {"another layer", [&] { sprites[0]->sortingLayer.index = 2; }, "210", 3},
        {"hidden", [&] { sprites[1]->SetEnabled(false); }, "20", 4},
        {"shown again", [&] { sprites[1]->SetEnabled(true); }, "210", 5},
        {"nothing changed", [] {}, "210", 5},
    };
    // Each step builds on the state left by the one before, so their sequence matters. With order
    // 9, sprite 0 ties with sprite 1 and creation decides: sprite 2 first with its 8, then 0, then
    // 1, giving "201". Moving sprite 0 changes only its y, so neither the drawn order nor the
    // count may change.
    for (const auto& step : steps) {
        step.make();
        EXPECT_EQ(drawn(), step.order) << step.change;
        // Checked after the frame has run in drawn(), since the sort happens while drawing; a sort
        // too many fails as surely as one too few.
        EXPECT_EQ(render->worldSorts() - before, step.sorts) << step.change;
    }
}
