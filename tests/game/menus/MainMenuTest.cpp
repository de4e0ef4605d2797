// The main menu: first and later runs, the intro, the settings panel's
// input block, the exit pop-up on the back key and the consent answer.
#include "game/audio/SettingsPanel.h"
#include "game/flow/GameFixture.h"
#include "game/flow/GameManager.h"
#include "platform/device/Device.h"
#include "platform/sound/AudioListener.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"

using test::GameTest;

namespace {

// Plays through the main menu as a player would: load it, let simulated seconds pass, press named
// objects or the back key, then read which objects are active, what was stored and what was
// traced. Stored preferences carry over from one launch to the next, so most tests first answer
// the policy and consent questions and only then look at ordinary behaviour. The trace keeps
// growing until it is cleared, so a test clears it just before the step whose sounds, events or ad
// requests it wants to see alone.
class MainMenuTest : public GameTest {
protected:
    // The first run: close the policy panel, then answer the consent question behind it.
    void FirstRunThroughPanels() {
        // The three seconds outlast the intro. After one second the play button still ignores a
        // press, so answering sooner could press buttons that do nothing.
        Launch();
        Seconds(3.0);
        AnswerTheFirstRunQuestions();
    }
    // Counts exact matches since the trace was last cleared; each comparison adds 1 or 0.
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : Analytics()) n += e == event;
        return n;
    }
};

TEST_F(MainMenuTest, FirstRunShowsThePolicyPanelAndHoldsTheBackKeyUntilOk) {
    Launch();
    Frames(1);
    EXPECT_TRUE(Active("PolicyPanel"));
    EXPECT_FALSE(Active("ConsentPanel"));
    EXPECT_EQ(Count("MainMenu/EnterInGame/First Time Enter in Game"), 1);
    EXPECT_TRUE(engine::Device::NeverSleep());
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    // Seen only once OK is pressed: a game left before then shows it again.
    EXPECT_FALSE(engine::Prefs::HasKey("AdsPopUp"));

    // The intro has to be over before the back key is tried, otherwise the intro and not the open
    // policy panel could be what keeps the exit pop-up shut.
    Seconds(3.0);
    Back();
    EXPECT_FALSE(Active("ExitPopBg"));
    EXPECT_FALSE(engine::Prefs::HasKey("AdsPopUp"));
    Click("OkButton");
    EXPECT_FALSE(Active("PolicyPanel"));
    EXPECT_EQ(engine::Prefs::GetInt("AdsPopUp", 0), 1);
    // The consent question waits behind the gate.
    EXPECT_TRUE(Active("GatePanel"));
    EXPECT_FALSE(Active("ConsentPanel"));
    PassGrownUpsGate();
    EXPECT_TRUE(Active("ConsentPanel"));
    // With the policy answered, the back key works again even though the consent question is still
    // open.
    Back();
    EXPECT_TRUE(Active("ExitPopBg"));
    Click("NoButton");
    Click("PersonalisedAdsButton");
    EXPECT_FALSE(Active("ConsentPanel"));
    // The fallback of -1 tells "never answered" apart from a stored no, which is 0.
    EXPECT_EQ(engine::Prefs::GetInt("ConsentSet", -1), 1);

    // A later run: neither the panel nor the event.
    ClearTrace();
    Launch();
    Seconds(1.0);
    EXPECT_FALSE(Active("PolicyPanel"));
    EXPECT_FALSE(Active("ConsentPanel"));
    EXPECT_EQ(Count("MainMenu/EnterInGame/First Time Enter in Game"), 0);
    EXPECT_EQ(Count("MainMenu/Banner/None"), 1);
    Back();
    EXPECT_TRUE(Active("ExitPopBg"));
}

TEST_F(MainMenuTest, ButtonsAreDeadDuringTheIntroAndWhileTheSettingsPanelIsOpen) {
    FirstRunThroughPanels();
    Launch();
    Seconds(1.0);
    Click("PlayButton");
    Frames(1);
    EXPECT_EQ(engine->activeSceneIndex(), 0) << "the play button answered during the intro";
    Seconds(2.0);

    Click("SettingsButton");
    // Stops the test here if the panel did not block input, since the calls below would then say
    // nothing about the block.
    ASSERT_TRUE(SettingsPanel::inputBlocked);
    ClearTrace();
    // Bound operations called as a control would: nothing at all, not even a click.
    for (const char* op : {"Playbtn", "RateUs", "PrivacyPanel", "PolicyOk", "ExitPopUp"}) {
        // Calling by name goes past the buttons and their touch handling, so each operation has to
        // check the block itself. The call goes to the Manager's first component, so the order of
        // its components matters here.
        engine::Engine::CallMethod(*Object("Manager")->components()[0], op);
    }
    Frames(1);
    EXPECT_EQ(engine->activeSceneIndex(), 0);
    EXPECT_TRUE(SoundsPlayed().empty());
    EXPECT_TRUE(Of("url").empty());
    EXPECT_FALSE(Active("ExitPopBg"));

    Click("CloseButton");
    Click("PlayButton");
    EXPECT_FALSE(Active("SettingsButton"));
    EXPECT_FALSE(Active("ExitButton"));
    Frames(1);
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    const auto events = Analytics();
    EXPECT_NE(std::find(events.begin(), events.end(), "MainMenu/PlayButtonClicked/MainMenuPlayButton"), events.end());
    EXPECT_TRUE(Logged("play pressed"));
}

TEST_F(MainMenuTest, SettingsPanelStates) {
    FirstRunThroughPanels();
    struct State {
        float scale, volume;
        bool inputBlocked, backKeyOpensExit;
    };
    // Reads all four values afresh at each call. Two belong to the engine and two are static
    // members of game classes, so no single object holds the whole state.
    auto now = [] {
        return State{engine::Time::timeScale(), engine::AudioListener::volume(), SettingsPanel::inputBlocked,
                     GameManager::backKeyOpensExit};
    };
    auto expect = [&](State want, const char* where) {
        // One snapshot is taken before comparing, and the step's name goes into each failure
        // because the same checks run for every step.
        const State s = now();
        EXPECT_EQ(s.scale, want.scale) << where;
        EXPECT_EQ(s.volume, want.volume) << where;
        EXPECT_EQ(s.inputBlocked, want.inputBlocked) << where;
        EXPECT_EQ(s.backKeyOpensExit, want.backKeyOpensExit) << where;
    };
    expect({1, 1, false, true}, "closed");
    Click("SettingsButton");
    expect({0, 0, true, false}, "open");
    EXPECT_TRUE(Active("SettingsPanel"));
    Back();
    EXPECT_FALSE(Active("ExitPopBg")) << "the back key opened the exit pop-up over the settings";
    Click("CloseButton");
    expect({1, 1, false, true}, "closed again");
    Click("SettingsButton");
    Click("HomeButton");
    // Same as closed except for the last value: going home resumes time and sound and lifts the
    // input block, but the back key stays off because the menu is being left.
    expect({1, 1, false, false}, "home");
    EXPECT_TRUE(GameManager::homeTrip);
    Frames(1);
    // The home button goes through scene 1 even when pressed in the main menu itself.
    EXPECT_EQ(engine->activeSceneIndex(), 1);
}

TEST_F(MainMenuTest, MusicAndSoundSwitchesInTheMenuAndInAStage) {
    FirstRunThroughPanels();
    Click("SettingsButton");
    ASSERT_TRUE(Playing("Menu Music"));
    EXPECT_TRUE(Active("MusicOn"));
    Click("Music");
    EXPECT_FALSE(Playing("Menu Music"));
    EXPECT_TRUE(Active("MusicOff"));
    EXPECT_FALSE(Active("MusicOn"));
    Click("Sound");
    EXPECT_TRUE(Active("SoundOff"));
    // Drops the sounds of the earlier presses, so the empty list below speaks for the unmuting
    // press alone.
    ClearTrace();
    Click("Sound");  // unmuting: the click comes before the switch, so it is silent
    EXPECT_TRUE(SoundsPlayed().empty());
    EXPECT_TRUE(Active("SoundOn"));

    // A stage acts on the stages' music; not playing yet, the first press starts it.
    ASSERT_TRUE(engine->LoadSceneNow(3));
    Frames(1);
    Click("SettingsButton");
    EXPECT_TRUE(Active("MusicOff"));
    Click("Music");
    // The music switch was left off in the menu and that state carried over into the stage. This
    // press turns it on, which starts the stage's track and leaves the menu's silent.
    EXPECT_TRUE(Playing("Stage Music"));
    EXPECT_FALSE(Playing("Menu Music"));
    EXPECT_TRUE(Active("MusicOn"));
}

TEST_F(MainMenuTest, ExitPopUpOpensOnTheBackKeyStaysAndQuits) {
    FirstRunThroughPanels();
    Back();
    EXPECT_TRUE(Active("ExitPopBg"));
    EXPECT_TRUE(Active("ExitBlack"));
    EXPECT_FALSE(Active("PlayButton"));
    Click("NoButton");
    EXPECT_FALSE(Active("ExitPopBg"));
    EXPECT_TRUE(Active("PlayButton"));
    // Opens the pop-up a second time, so answering No must not use up the back key.
    Back();
    EXPECT_TRUE(Active("ExitPopBg"));
    ClearTrace();
    Click("YesButton");
    // Compares the whole list, so a second event on quitting would fail as well as a missing one.
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"MainMenu/QuitedGame/Quit Game From Main Menu"}));
    EXPECT_TRUE(engine::Device::QuitRequested());
    EXPECT_EQ(Of("quit").size(), 1u);
}

TEST_F(MainMenuTest, TheConsentAnswerStandsAcrossVisitsOfTheMainMenu) {
    Launch();
    Seconds(3.0);
    AnswerTheFirstRunQuestions(false);
    Seconds(1.0);
    // Without a "yes", every request asks for plain ads.
    auto loads = [this] {
        int n = 0;
        for (const auto& e : Of("ad")) n += e["op"] == "load";
        return n;
    };
    // Without at least one load the loop below would pass without checking anything.
    ASSERT_GT(loads(), 0);
    for (const auto& e : Of("ad")) {
        if (e["op"] == "load") {
            EXPECT_EQ(e["npa"], "1") << e.dump();
        }
    }
    // Back to the main menu through the loading screen, then a new launch.
    Click("PlayButton");
    // Long enough for the loading screen, scene 1, to hand over to the stage, scene 2. The same
    // wait covers the way back.
    Seconds(4.2);
    ASSERT_EQ(engine->activeSceneIndex(), 2);
    Click("SettingsButton");
    Click("HomeButton");
    Seconds(4.2);
    ASSERT_EQ(engine->activeSceneIndex(), 0);
    Frames(2);
    EXPECT_EQ(engine::Prefs::GetInt("ConsentSet", -1), 0);
    // The trace has not been cleared since the first launch, so this also catches a 1 that was
    // written and then put back to 0, which the check of the stored value would miss.
    for (const auto& e : Of("prefs")) {
        EXPECT_FALSE(e["key"] == "ConsentSet" && e["value"] == 1) << "the menu wrote the answer over";
    }
    // From here loads() counts the new launch's requests only.
    ClearTrace();
    Launch();
    Seconds(1.0);
    EXPECT_EQ(engine::Prefs::GetInt("ConsentSet", -1), 0);
    EXPECT_FALSE(Active("ConsentPanel"));
    ASSERT_GT(loads(), 0);
    for (const auto& e : Of("ad")) {
        if (e["op"] == "load") {
            EXPECT_EQ(e["npa"], "1") << "the stored no was overwritten: " << e.dump();
        }
    }
}

}  // namespace
