// The back key closes what is open in front, one thing a press, the one
// opened last first; only with nothing open does it ask whether to leave.
#include "game/audio/SettingsPanel.h"
#include "game/flow/GameFixture.h"
#include "game/menus/RateUsPopUp.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"

using test::GameTest;

namespace {

class BackKeyTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AnswerTheFirstRun();
    }
    // The main menu, its opening over; the rate-us card up when asked for
    // (the third counted start of the menu).
    void Menu(bool withRateUs) {
        Launch();
        if (withRateUs) {
            RateUsPopUp::startsUntilAsk = 0;
            Seconds(3.6);
            ASSERT_TRUE(Active("RateUsPopUp"));
        } else {
            Seconds(3.0);
        }
    }
    bool GateUp() const { return Active("GatePanel"); }
    float MiniGameOptionScale() const { return Object("FruitOption")->transform().localScale().x; }
};

TEST_F(BackKeyTest, EachPressClosesWhatLiesInFrontThenTheExitQuestionOpens) {
    Menu(true);
    Click("RateNowButton");
    ASSERT_TRUE(GateUp());

    Back();  // the gate, in front of the card
    EXPECT_FALSE(GateUp());
    EXPECT_TRUE(Active("RateUsPopUp"));
    EXPECT_FALSE(Active("ExitPopBg"));
    EXPECT_TRUE(Of("url").empty());

    Back();  // the card: "later"
    EXPECT_FALSE(Active("RateUsPopUp"));
    EXPECT_FALSE(Active("ExitPopBg"));
    EXPECT_FALSE(SettingsPanel::inputBlocked);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    Click("SettingsButton");
    ASSERT_TRUE(Active("SettingsPanel"));
    Back();  // the settings panel
    EXPECT_FALSE(Active("SettingsPanel"));
    EXPECT_FALSE(Active("ExitPopBg"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    Back();  // nothing open: the exit question
    EXPECT_TRUE(Active("ExitPopBg"));
    EXPECT_FALSE(Active("PlayButton"));
    Back();  // and the back key answers it: stay
    EXPECT_FALSE(Active("ExitPopBg"));
    EXPECT_TRUE(Active("PlayButton"));
    EXPECT_FALSE(engine::Device::QuitRequested());
    Back();  // it opens again
    EXPECT_TRUE(Active("ExitPopBg"));
}

// A question opened by a button closes on the back key too.
TEST_F(BackKeyTest, TheExitButtonsQuestionClosesOnTheBackKey) {
    Menu(false);
    Click("ExitButton");
    ASSERT_TRUE(Active("ExitPopBg"));
    Frames(1);
    Back();
    EXPECT_FALSE(Active("ExitPopBg"));
    EXPECT_TRUE(Active("PlayButton"));
}

// A panel closed by its own button leaves nothing behind for the back key:
// the next press is the game's again.
TEST_F(BackKeyTest, APanelClosedByItsButtonLeavesTheNextPressToTheGame) {
    Menu(false);
    Click("SettingsButton");
    Click("CloseButton");
    Back();
    EXPECT_TRUE(Active("ExitPopBg"));
}

TEST_F(BackKeyTest, InAStageTheMiniGameMenuAndTheSettingsCloseInTurn) {
    Launch(4);
    Seconds(1.5);
    Click("MiniGameButton");
    Seconds(0.5);
    ASSERT_EQ(MiniGameOptionScale(), 1.0f);
    Back();
    Seconds(0.5);
    EXPECT_EQ(MiniGameOptionScale(), 0.0f) << "the back key left the mini-game menu open";
    EXPECT_EQ(engine->activeSceneIndex(), 4);

    Click("SettingsButton");
    ASSERT_TRUE(Active("SettingsPanel"));
    Back();
    EXPECT_FALSE(Active("SettingsPanel"));
    EXPECT_FALSE(SettingsPanel::inputBlocked);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine->activeSceneIndex(), 4);
}

}  // namespace
