// The rate-us pop-up: counted starts of the main menu (the only scene that
// asks), the later and rate buttons, the back key, offline skipping and the
// stored answer across launches.
#include "game/audio/SettingsPanel.h"
#include "game/flow/GameFixture.h"
#include "game/menus/RateUsPopUp.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"

using test::GameTest;

namespace {

class RateUsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AnswerTheFirstRun();
    }
    const RateUsPopUp& Asking() const { return *Object("Manager")->GetComponent<RateUsPopUp>(); }
    // The menu's wait before the question, and the dimming layer's fade.
    double UntilAsked() const { return static_cast<double>(Asking().showDelay + Asking().dimSeconds); }
    // One more counted start: the main menu again, through its opening and the dimming layer's fade.
    void NextStart() {
        ASSERT_TRUE(engine->LoadSceneNow(0));
        Frames(1);
        Seconds(UntilAsked() + 0.1);
    }
};

TEST_F(RateUsTest, ThirdCountedStartAsksAndLaterWaitsTwoMore) {
    Launch();  // the menu's start: 2 -> 1
    Frames(1);
    EXPECT_EQ(RateUsPopUp::startsUntilAsk, 1);
    NextStart();  // 1 -> 0
    EXPECT_FALSE(Active("RateUsPopUp"));
    NextStart();  // shows
    EXPECT_TRUE(Active("RateUsPopUp"));
    EXPECT_TRUE(SettingsPanel::inputBlocked);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    Click("LaterButton");
    EXPECT_FALSE(Active("RateUsPopUp"));
    EXPECT_FALSE(SettingsPanel::inputBlocked);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(RateUsPopUp::startsUntilAsk, 2);
    NextStart();
    NextStart();
    EXPECT_FALSE(Active("RateUsPopUp"));
    NextStart();
    EXPECT_TRUE(Active("RateUsPopUp"));
}

TEST_F(RateUsTest, OfflineSkipsAndTheNextStartTriesAgain) {
    Launch();
    Frames(1);
    NextStart();
    engine::Device::SetOnline(false);
    NextStart();
    EXPECT_FALSE(Active("RateUsPopUp"));
    EXPECT_FALSE(SettingsPanel::inputBlocked);
    EXPECT_EQ(RateUsPopUp::startsUntilAsk, 0);
    engine::Device::SetOnline(true);
    NextStart();
    EXPECT_TRUE(Active("RateUsPopUp"));
}

TEST_F(RateUsTest, RatingOnceIsRememberedAcrossLaunches) {
    Launch();
    Frames(1);
    NextStart();
    NextStart();
    ClearTrace();
    Click("RateNowButton");
    PassGrownUpsGate();
    EXPECT_EQ(engine::Prefs::GetInt("IsWeRated"), 1);
    ASSERT_EQ(Of("url").size(), 1u);
    EXPECT_NE(Of("url")[0]["url"].get<std::string>().find("play.google.com"), std::string::npos);
    NextStart();
    EXPECT_FALSE(Active("RateUsPopUp"));

    Launch();
    Frames(1);
    NextStart();
    NextStart();
    NextStart();
    EXPECT_FALSE(Active("RateUsPopUp"));
    EXPECT_FALSE(SettingsPanel::inputBlocked);
}

// The question waits for a natural pause: the opening picture is gone and
// nothing covers the card (a card paused under the fading picture looked
// switched off), and no stage ever asks.
TEST_F(RateUsTest, AsksOnlyOnTheMainMenuOnceItsOpeningIsOver) {
    Launch();
    Frames(1);
    NextStart();
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Frames(1);
    Seconds(static_cast<double>(Asking().showDelay) - 0.1);
    EXPECT_FALSE(Active("RateUsPopUp")) << "asked during the opening";
    Seconds(static_cast<double>(Asking().dimSeconds) + 0.2);
    ASSERT_TRUE(Active("RateUsPopUp"));
    EXPECT_EQ(Object("Splash"), nullptr) << "the opening picture still covers the card";

    for (int stage = 2; stage <= 6; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(engine->LoadSceneNow(stage));
        Frames(1);
        for (const auto& o : engine->objects()) EXPECT_EQ(o->GetComponent<RateUsPopUp>(), nullptr) << o->name();
    }
}

// The back key answers "later", as the later button does.
TEST_F(RateUsTest, TheBackKeyAnswersLater) {
    Launch();
    Frames(1);
    NextStart();
    NextStart();
    ASSERT_TRUE(Active("RateUsPopUp"));
    Back();
    Frames(1);
    EXPECT_FALSE(Active("RateUsPopUp"));
    EXPECT_FALSE(Active("ExitPopBg")) << "the same press also opened the exit question";
    EXPECT_FALSE(SettingsPanel::inputBlocked);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(RateUsPopUp::startsUntilAsk, 2);
}

TEST_F(RateUsTest, NotCountedWithoutTheSwitch) {
    Launch();
    Frames(1);
    Object("Manager")->GetComponent<RateUsPopUp>()->isCounterBased = false;
    RateUsPopUp::startsUntilAsk = 0;
    ASSERT_TRUE(engine->LoadSceneNow(0));
    for (const auto& o : engine->objects()) {
        if (auto* r = o->GetComponent<RateUsPopUp>()) r->isCounterBased = false;
    }
    Frames(1);
    Seconds(UntilAsked() + 0.1);
    EXPECT_FALSE(Active("RateUsPopUp"));
}

}  // namespace
