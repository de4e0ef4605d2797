// The card that follows a link out of the game: the store opening, or a
// link the system could not open, said in the game as well as in the log.
#include "game/flow/GameFixture.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"

using test::GameTest;

namespace {

class LinkNoticeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AnswerTheFirstRun();
        Launch();
        Seconds(3.0);
    }
    void TearDown() override {
        engine::Device::SetUrlHandler({});
        GameTest::TearDown();
    }
    // The menu's rate button, the gate answered as a grown-up would.
    void Rate() {
        Click("RateButton");
        PassGrownUpsGate();
        Frames(1);
    }
};

TEST_F(LinkNoticeTest, TheStoreOpeningIsShownForAMomentEvenWhileTheGameIsPaused) {
    int opened = 0;
    engine::Device::SetUrlHandler([&](const std::string&) {
        ++opened;
        return true;
    });
    EXPECT_FALSE(Active("LinkOpening"));
    Rate();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Active("LinkOpening"));
    EXPECT_FALSE(Active("LinkFailed"));
    Seconds(2.0);
    EXPECT_TRUE(Active("LinkOpening"));
    Seconds(0.6);
    EXPECT_FALSE(Active("LinkOpening"));
}

TEST_F(LinkNoticeTest, ALinkThatCannotBeOpenedIsSaidInTheGameAndInOneLogLine) {
    engine::Device::SetUrlHandler([](const std::string& url) {
        engine::Log::Error("cannot open " + url + ": no browser");
        return false;
    });
    ClearTrace();
    Rate();
    EXPECT_TRUE(Active("LinkFailed"));
    EXPECT_FALSE(Active("LinkOpening"));
    int errors = 0;
    for (const auto& e : Of("log")) errors += e["level"] == "error";
    EXPECT_EQ(errors, 1);
    Seconds(2.6);
    EXPECT_FALSE(Active("LinkFailed"));
}

}  // namespace
