// The rate-us pop-up: counted scene starts, the later and rate buttons,
// offline skipping and the stored answer across launches.
#include "audio/SettingHandler.h"
#include "flow/GameFixture.h"
#include "menus/RateUsScript.h"
#include "platform/core/Device.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"

using test::GameTest;

namespace {

class RateUsTest : public GameTest {
protected:
    // One more counted scene start: a stage loaded straight away.
    void NextStart(int scene = 3) {
        ASSERT_TRUE(engine->LoadSceneNow(scene));
        Frames(1);
        Seconds(0.6);  // the dimming layer's fade
    }
};

TEST_F(RateUsTest, ThirdCountedStartAsksAndLaterWaitsTwoMore) {
    Launch();  // the menu's start: 2 -> 1
    Frames(1);
    EXPECT_EQ(RateUsScript::iterationCounter, 1);
    NextStart();  // 1 -> 0
    EXPECT_FALSE(Active("RateUsPopUp"));
    NextStart(4);  // shows
    EXPECT_TRUE(Active("RateUsPopUp"));
    // While the pop-up is up, isDrag is true and the time scale is 0; the later button has to undo
    // both, as checked after the click.
    EXPECT_TRUE(SettingHandler::isDrag);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    Click("LaterButton");
    EXPECT_FALSE(Active("RateUsPopUp"));
    EXPECT_FALSE(SettingHandler::isDrag);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(RateUsScript::iterationCounter, 2);
    // The count stands at 2 again: these two starts take it to 1 and 0 without asking, and the
    // third finds 0 and asks.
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
    // The count is already 0, so this start would ask if the device were online. Skipping leaves
    // it at 0, so the next online start asks at once, without a new countdown.
    engine::Device::SetOnline(false);
    NextStart();
    EXPECT_FALSE(Active("RateUsPopUp"));
    EXPECT_FALSE(SettingHandler::isDrag);
    EXPECT_EQ(RateUsScript::iterationCounter, 0);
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

    // From a count of 2, the launch and the first start would use it up and the second start would
    // ask. The third goes one further, so the stored answer must be what keeps the pop-up away.
    Launch();
    Frames(1);
    NextStart();
    NextStart();
    NextStart();
    EXPECT_FALSE(Active("RateUsPopUp"));
    EXPECT_FALSE(SettingHandler::isDrag);
}

TEST_F(RateUsTest, NotCountedWithoutTheSwitch) {
    Launch();
    Frames(1);
    Object("Manager")->GetComponent<RateUsScript>()->isCounterBased = false;
    RateUsScript::iterationCounter = 0;
    ASSERT_TRUE(engine->LoadSceneNow(0));
    for (const auto& o : engine->objects()) {
        // The loaded scene has scripts with a switch of their own, so it is turned off here before
        // a frame runs. With the count at 0, a counted start would ask.
        if (auto* r = o->GetComponent<RateUsScript>()) r->isCounterBased = false;
    }
    Frames(1);
    Seconds(0.6);
    EXPECT_FALSE(Active("RateUsPopUp"));
}

}  // namespace
