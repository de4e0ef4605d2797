// The full-screen advertisement card: it covers the game, and only its
// close button answers a finger.
#include "app/AdOverlay.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdsSystem.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/drawing/Screen.h"
#include "platform/input/BoxCollider2D.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

namespace {

// An engine with the card's input guard, on a full-HD screen, with quick ad answers.
class AdCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::Journal().clear();
        engine::Screen::SetSize(1920, 1080);
        input = engine.FindSystem<engine::InputSystem>();
        engine.AdoptSystem(std::make_unique<app::AdCardInput>(*input));
        engine::AdNetwork::SetDelayFrames(1);
    }
    engine::Engine engine{test::TestConfig()};
    engine::InputSystem* input = nullptr;
};

TEST_F(AdCardTest, CoversTheGameAndClosesOnItsButtonOnly) {
    engine::AdNetwork::SetAutoCloseFrames(10000);

    // Something to touch behind the card, right under the close button.
    const engine::Vec2 close = app::AdCloseButtonCenter();
    engine::GameObject* behind = engine.CreateObject("Behind");
    behind->transform().SetPosition({engine::Camera::ScreenToWorld(close).x, engine::Camera::ScreenToWorld(close).y, 0});
    behind->AddComponent<engine::BoxCollider2D>()->size = {3, 3};
    behind->AddComponent<test::Toucher>();

    auto ad = std::make_shared<engine::InterstitialAd>("unit");
    ad->LoadAd(engine::AdRequest::Builder().AddKeyword("game").Build());
    engine.RunFrames(3);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    engine.RunFrames(2);
    ASSERT_TRUE(engine::AdsSystem::Current()->fullScreenAdShown());

    // A finger elsewhere on the card: nothing closes, nothing behind hears it.
    const engine::Vec2 middle{960, 540};
    input->SetPointer(true, middle);
    engine.RunFrame();
    input->SetPointer(false, middle);
    engine.RunFrame();
    EXPECT_TRUE(engine::AdsSystem::Current()->fullScreenAdShown());

    // On the close button: the card goes, and the same finger, still down,
    // does not land on the game once the card is gone.
    input->SetPointer(true, close);
    engine.RunFrame();
    EXPECT_FALSE(engine::AdsSystem::Current()->fullScreenAdShown());
    engine.RunFrames(3);
    input->SetPointer(false, close);
    engine.RunFrames(2);
    EXPECT_TRUE(test::Journal().empty()) << test::Journal().front();

    // Once the moment after the card has passed, the next touch reaches the game again.
    engine.RunFrames(30);
    input->SetPointer(true, close);
    engine.RunFrame();
    input->SetPointer(false, close);
    engine.RunFrame();
    EXPECT_EQ(test::Journal(), (std::vector<std::string>{"Behind.Down", "Behind.Up"}));
}

TEST_F(AdCardTest, TheCloseButtonIsFingerSizedOnEveryScreen) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{800, 450}}) {
        engine::Screen::SetSize(w, h);
        const float diameter = 2.0f * app::AdCloseButtonRadius() / engine::Camera::PixelsPerUnit();
        EXPECT_GE(diameter, 1.2f) << w << "x" << h;
        const engine::Vec2 c = app::AdCloseButtonCenter();
        EXPECT_GT(c.x + app::AdCloseButtonRadius(), 0.0f);
        EXPECT_LT(c.x + app::AdCloseButtonRadius(), static_cast<float>(w)) << "off the screen's edge";
        EXPECT_GT(c.y - app::AdCloseButtonRadius(), 0.0f) << "off the screen's edge";
    }
}

TEST_F(AdCardTest, ATapJustAfterTheCardClosesItselfReachesNothing) {
    engine::AdNetwork::SetAutoCloseFrames(20);
    // A button of the game right where the child keeps tapping.
    const engine::Vec2 spot = app::AdCloseButtonCenter();
    engine::GameObject* behind = engine.CreateObject("Door");
    behind->transform().SetPosition({engine::Camera::ScreenToWorld(spot).x, engine::Camera::ScreenToWorld(spot).y, 0});
    behind->AddComponent<engine::BoxCollider2D>()->size = {3, 3};
    behind->AddComponent<test::Toucher>();

    auto ad = std::make_shared<engine::InterstitialAd>("unit");
    ad->LoadAd(engine::AdRequest::Builder().AddKeyword("game").Build());
    engine.RunFrames(3);
    ad->Show();
    int frames = 0;
    engine.RunFrame();
    while (engine::AdsSystem::Current()->fullScreenAdShown() && frames++ < 100) engine.RunFrame();
    ASSERT_FALSE(engine::AdsSystem::Current()->fullScreenAdShown()) << "the card did not close itself";

    // Taps in the frames right after: nothing under the card hears them.
    for (int tap = 0; tap < 3; ++tap) {
        input->SetPointer(true, spot);
        engine.RunFrame();
        input->SetPointer(false, spot);
        engine.RunFrames(2);
    }
    EXPECT_TRUE(test::Journal().empty()) << test::Journal().front();

    engine.RunFrames(30);
    input->SetPointer(true, spot);
    engine.RunFrame();
    input->SetPointer(false, spot);
    engine.RunFrame();
    EXPECT_EQ(test::Journal(), (std::vector<std::string>{"Door.Down", "Door.Up"}));
}

TEST_F(AdCardTest, AFingerHeldWhenTheCardComesUpIsLiftedForTheGame) {
    engine::GameObject* box = engine.CreateObject("Box");
    box->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    box->AddComponent<test::Toucher>();
    auto ad = std::make_shared<engine::InterstitialAd>("unit");
    ad->LoadAd(engine::AdRequest::Builder().AddKeyword("game").Build());
    engine.RunFrames(3);

    input->SetPointer(true, engine::Camera::WorldToScreen({0, 0}));
    engine.RunFrame();
    ad->Show();
    engine.RunFrames(3);  // the card is up while the finger is still down
    ASSERT_TRUE(engine::AdsSystem::Current()->fullScreenAdShown());
    input->SetBackKey(true);
    engine.RunFrame();
    EXPECT_FALSE(engine::Input::GetBackKey()) << "the back key reached the game behind the card";
    EXPECT_EQ(test::Journal(), (std::vector<std::string>{"Box.Down", "Box.Up"}));
}

}  // namespace
