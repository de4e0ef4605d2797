// The banner never covers a screen for a grown-up: not on a first run's
// privacy panel and consent question, nor over the settings, the exit
// question, the grown-ups' gate and corner, the privacy page or the
// rate-us card; and it comes back once such a screen closes.
#include "game/flow/GameFixture.h"
#include "game/menus/RateUsPopUp.h"
#include "platform/ads/AdsSystem.h"
#include "platform/input/Button.h"
#include "platform/time/Time.h"

#include <functional>
#include <string>
#include <vector>

using test::GameTest;

namespace {

// The screens for a grown-up, as the main menu's content names them.
const char* const kGrownUpScreens[] = {"PolicyPanel", "ConsentPanel", "SettingsPanel", "ExitPopBg",
                                       "GatePanel",   "CornerPanel",  "RateUsPopUp",  "PrivacyCard"};

class BannerAwayTest : public GameTest {
protected:
    static bool BannerUp() {
        const engine::AdsSystem* ads = engine::AdsSystem::Current();
        return ads != nullptr && ads->bannerVisible();
    }
    // The first screen for a grown-up that is open, or empty.
    std::string OpenScreen() const {
        for (const char* name : kGrownUpScreens) {
            if (Active(name)) return name;
        }
        return {};
    }
    // Runs frames until `seen` holds (at most `most` seconds of the runner's
    // clock: a screen for a grown-up may stop game time), noting every frame
    // in which the banner shows over a screen for a grown-up.
    bool Watch(const std::function<bool()>& seen, double most = 10.0) {
        const double end = engine::Time::realtime() + most;
        while (!seen()) {
            if (engine::Time::realtime() >= end) return false;
            Frames(1);
            if (const std::string open = OpenScreen(); !open.empty() && BannerUp()) covered.push_back(open);
        }
        return true;
    }
    void WatchFor(double seconds) {
        const double end = engine::Time::realtime() + seconds;
        Watch([end] { return engine::Time::realtime() >= end; }, seconds + 1.0);
    }
    bool Ready(const std::string& button) const {
        const engine::GameObject* o = Object(button);
        const auto* b = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        return b != nullptr && o->activeInHierarchy() && b->enabled() && b->interactable;
    }

    std::vector<std::string> covered;  // a screen's name for each frame the banner covered it
};

TEST_F(BannerAwayTest, AFirstRunShowsNoBannerOverThePrivacyPanelOrTheConsentQuestion) {
    Launch();
    ASSERT_TRUE(Watch([this] { return Ready("OkButton"); }));
    WatchFor(3.0);  // long enough for a banner to load
    Click("OkButton");
    ASSERT_TRUE(Watch([this] { return Active("GatePanel"); }));
    WatchFor(2.0);
    PassGrownUpsGate();
    ASSERT_TRUE(Watch([this] { return Ready("PersonalisedAdsButton"); }));
    WatchFor(2.0);
    Click("PersonalisedAdsButton");
    EXPECT_TRUE(Watch(BannerUp)) << "the banner comes once both are answered";
    EXPECT_TRUE(covered.empty()) << "the banner covered " << covered.front() << " for " << covered.size() << " frames";
}

TEST_F(BannerAwayTest, EachScreenForAGrownUpHidesTheBannerUntilItCloses) {
    const struct {
        const char* screen;
        std::function<void()> open;
        std::function<void()> close;
    } cases[] = {
        {"SettingsPanel", [this] { Click("SettingsButton"); },
         [this] { Click("CloseButton"); }},
        {"ExitPopBg", [this] { Back(); }, [this] { Click("NoButton"); }},
        {"GatePanel", [this] { Click("RateButton"); },
         [this] { Click("GateCloseButton"); }},
        {"CornerPanel",
         [this] {
             Click("GrownUpsButton");
             PassGrownUpsGate();
         },
         [this] { Click("CornerCloseButton"); }},
        {"PrivacyCard",
         [this] {
             Click("PrivacyButton");
             PassGrownUpsGate();
         },
         [this] { Click("PrivacyCloseButton"); }},
        {"RateUsPopUp", [] {}, [this] { Click("LaterButton"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        covered.clear();
        AnswerTheFirstRun();
        Launch();
        // The rate-us card asks by itself on this start; the other cases close it first.
        RateUsPopUp::startsUntilAsk = 0;
        ASSERT_TRUE(Watch([this] { return Ready("LaterButton"); }));
        if (std::string(c.screen) != "RateUsPopUp") {
            Click("LaterButton");
            ASSERT_TRUE(Watch([this] { return BannerUp() && Ready("RateButton") && Ready("SettingsButton"); }));
            EXPECT_TRUE(covered.empty()) << "the banner covered the rate-us card";
            covered.clear();
            c.open();
        }
        ASSERT_TRUE(Active(c.screen));
        WatchFor(1.0);
        EXPECT_FALSE(BannerUp());
        c.close();
        ASSERT_FALSE(Active(c.screen));
        EXPECT_TRUE(Watch(BannerUp, 2.0)) << "the banner comes back";
        EXPECT_TRUE(covered.empty()) << "the banner covered " << covered.front() << " for " << covered.size()
                                     << " frames";
    }
}

}  // namespace
