// The analytics facade: event shapes, the start-up log line, and the
// ready-made reports.
#include "game/flow/GameFixture.h"
#include "game/services/AnalyticsReporter.h"
#include "game/services/ReportEvents.h"
#include "platform/analytics/Analytics.h"

using test::GameTest;

namespace {

// Checks the exact text and order of analytics events and log lines that the reporting calls leave
// in the trace. The fixture launches the game and empties the trace first, so each comparison sees
// just what its own test reported.
class AnalyticsReporterTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Launch();
        ClearTrace();
    }
    void TearDown() override {
        // The first test switches this static flag off, and it would stay off for whatever test
        // runs next in the process.
        engine::Analytics::SetInitializeOnStartup(true);
        GameTest::TearDown();
    }
};

TEST_F(AnalyticsReporterTest, EventShapesAndTheStartUpLine) {
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted, "Wash Scene Completed");
    AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::PlayButtonClicked);
    // Switched between two reports so that both wordings of the start-up line turn up in one run.
    engine::Analytics::SetInitializeOnStartup(false);
    AnalyticsReporter::EventReportAds(analyticsScenes::Loading, analyticsAdsEvents::RewardGiven, "ignored text");
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"GamePlay/LevelCompleted/Wash Scene Completed",
                                                     "MainMenu/PlayButtonClicked/None", "Loading/RewardGiven/None"}));
    // The two-argument report writes no line.
    EXPECT_EQ(Logs(), (std::vector<std::string>{"Initialize on Startup", "Not Initialize on Startup"}));
}

TEST_F(AnalyticsReporterTest, ReportEventsCarryTheLevelNumber) {
    engine::GameObject* o = engine->CreateObject("Reporter");
    auto* reports = o->AddComponent<ReportEvents>();
    reports->LevelClicked(7);
    reports->PauseClicked();
    // Written straight to the field, past LevelClicked, which had left 7 there for PauseClicked;
    // the quit event must carry the field's current value, even a negative one.
    reports->levelNo = -3;
    reports->GameQuit();
    reports->PlayClicked();
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"LevelsSelection/LevelsSelected/7", "GamePlay/PauseClicked/7",
                                                     "GamePlay/QuitedGame/-3", "MainMenu/PlayButtonClicked/None"}));
}

}  // namespace
